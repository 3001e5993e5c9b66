#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The semicolon-separated text of the documentation files: every field is
// followed by ";", a new file starts with its header line and no line break,
// and every record starts with a line feed and has nothing after it, so a
// file never ends with a line break.
namespace CsvRecord {

// A value as it may stand in one column: ";" becomes "," and every line
// break (CR LF, CR, LF, VT, FF, NEL, U+2028, U+2029) becomes one blank, so a
// record keeps its columns on one line. Everything else is kept.
QString cleanField(const QString &value);

// The header line: the names, each followed by ";".
QByteArray header(const QStringList &names);
// One record: a line feed, then the cleaned fields, each followed by ";".
QByteArray record(const QStringList &fields);

// Appends `record` to `fileName` in one write, preceded by `header` when the
// file is new or empty. A write that fails part-way is cut back, so the file
// never holds half a record that the next one would continue. The bytes are
// on the disk when this returns (a stick may be pulled right after a seal).
// Returns false, and says why in the log, when nothing was added.
bool append(const QString &fileName, const QByteArray &header, const QByteArray &record);

} // namespace CsvRecord
