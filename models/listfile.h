#pragma once

#include "settings/xmlrecordfile.h"
#include "system/platform.h"

// The file of one list model: its records are read at start-up and the whole
// list is written back after every change, replaced atomically so a power cut
// leaves the old or the new list, never an empty one. Lists whose changes must
// be on the disk at once are followed by "sudo sync".
class ListFile
{
public:
    using Record = XmlRecordFile::Record;

    ListFile(const Platform &platform, const QString &fileName, const QString &rootName, const QString &recordName,
             bool flushAfterSave);

    // The records of the file. A file that does not parse holds none and is
    // set aside first, so the next save does not destroy it.
    QList<Record> read() const;
    // Writes and, if asked, flushes the disk. A file that cannot be written
    // keeps its old content and is not flushed.
    void save(const QList<Record> &records) const;

private:
    Platform m_platform;
    XmlRecordFile m_file;
    bool m_flush;
};
