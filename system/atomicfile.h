#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's whole content so that a power cut or a crash at any moment
// leaves either the old file or the new one: the bytes go to a temporary file
// in the same folder, are flushed to the disk, and the temporary file is then
// renamed over the old one.
namespace AtomicFile {

// Returns false (and leaves any old file untouched) if the file could not be
// written; the folder must exist.
bool write(const QString &fileName, const QByteArray &content);

} // namespace AtomicFile
