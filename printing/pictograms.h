#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The pictograms printed beside the label lines, as whole Windows bitmaps
// ready for the printer's graphic command. They are drawn as pixel art in
// printing/pictograms/*.txt and turned into these tables at build time.
namespace Pictograms {

struct Entry
{
    const char *name;
    const unsigned char *data;
    int size;
};
extern const Entry entries[];
extern const int entryCount;

// The bitmap of the pictogram `name` ("BMapLot"), or empty when there is none.
QByteArray bitmap(const QString &name);

// Every pictogram's name.
QStringList names();

} // namespace Pictograms
