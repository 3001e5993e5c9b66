/*
 * Reads and writes one list model's XML record file through XmlRecordFile, setting an unparsable
 * file aside on reading and, when asked, running "sudo sync" after a successful write.
 */
#include "models/listfile.h"

#include "models/unreadablefile.h"
#include "system/commandrunner.h"

#include <QDebug>

ListFile::ListFile(const Platform &platform, const QString &fileName, const QString &rootName,
                   const QString &recordName, bool flushAfterSave)
    : m_platform(platform)
    , m_file(fileName, rootName, recordName)
    , m_flush(flushAfterSave)
{
}

QList<ListFile::Record> ListFile::read() const
{
    const QList<Record> records = m_file.read();
    // An empty result may come from a file that does not parse, so it is moved aside before the
    // next save can overwrite it.
    if (records.isEmpty())
        UnreadableFile::setAsideIfUnreadable(m_file.fileName());
    return records;
}

void ListFile::save(const QList<Record> &records) const
{
    if (!m_file.write(records)) {
        qDebug() << "List not saved: " << m_file.fileName();
        return;
    }
    if (m_flush)
        m_platform.commands().run(QStringLiteral("sudo sync"));
}
