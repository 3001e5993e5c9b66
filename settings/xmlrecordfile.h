#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One XML file of records: a root element and below it one empty element per
// record that carries every value as an attribute. The settings groups keep a
// single record in such a file; the lists keep many.
//
// Reading is forgiving because the files may have been edited or copied from a
// stick by hand: the root's name is not checked, a missing, unreadable or
// malformed file simply holds no records. Writing replaces the whole file
// atomically, so a power cut leaves the old or the new file, never a torn one.
class XmlRecordFile
{
public:
    // The attributes of one record element, kept in the order they were set.
    class Record
    {
    public:
        Record &set(const QString &name, const QString &value);
        Record &set(const QString &name, const char *value) { return set(name, QString::fromUtf8(value)); }
        Record &set(const QString &name, int value);
        Record &set(const QString &name, bool value); // "1" or "0"

        bool contains(const QString &name) const;
        // Absent attributes read as empty text.
        QString text(const QString &name) const;
        // Absent or not a decimal number: 0.
        int integer(const QString &name) const;
        // True only for exactly "1"; "true", "yes" or absent are false.
        bool boolean(const QString &name) const;

        const QList<QPair<QString, QString>> &attributes() const { return m_attributes; }

    private:
        QList<QPair<QString, QString>> m_attributes;
    };

    XmlRecordFile(const QString &fileName, const QString &rootName, const QString &recordName);

    QString fileName() const { return m_fileName; }
    QString rootName() const { return m_rootName; }
    QString recordName() const { return m_recordName; }

    // Every record element below the document's first element (whatever that
    // one is called), in document order.
    QList<Record> read() const;

    // The document as it is stored: no XML declaration, one space of indent.
    QByteArray serialise(const QList<Record> &records) const;

    // Replaces the file by the document of `records`. False if it could not be
    // written; the old file is then left as it was.
    bool write(const QList<Record> &records) const;
    bool write(const Record &record) const { return write(QList<Record>{record}); }

private:
    QString m_fileName;
    QString m_rootName;
    QString m_recordName;
};
