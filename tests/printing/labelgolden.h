#pragma once

#include "printing/pictograms.h"

#include <QByteArray>
#include <QtGlobal>

// Expected streams are written readably: '^' stands for the byte ESC, and
// {BMapName} for the whole bitmap of that pictogram (whose pixels are ours to
// draw; their sizes are checked against literal byte counts by the printing
// unit test).
inline QByteArray golden(const QByteArray &text)
{
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '^') {
            out += '\x1b';
        } else if (text.at(i) == '{') {
            const int close = text.indexOf('}', i);
            const QByteArray bitmap = Pictograms::bitmap(QString::fromLatin1(text.mid(i + 1, close - i - 1)));
            if (bitmap.isEmpty())
                qFatal("no pictogram %s", text.mid(i + 1, close - i - 1).constData());
            out += bitmap;
            i = close;
        } else {
            out += text.at(i);
        }
    }
    return out;
}
