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

namespace AtomicFile {

// Like write(), for files that hold secrets (passwords, a script that
// contains one): the file is owner-only from its creation on, read-write, or
// read-write-execute when `executable`. Others can never open it, not even
// while it is being written.
bool writeOwnerOnly(const QString &fileName, const QByteArray &content, bool executable = false);

// Removes what an interrupted write of `fileName` can leave beside it: files
// named `<fileName>.XXXXXX` (a dot and six letters or digits, the shape of
// the temporary file of write()) in the same folder. Nothing else is
// touched. Returns how many were removed.
int removeLeftovers(const QString &fileName);

} // namespace AtomicFile
