/*
 * Implements the record file with QDom. A Record is an ordered list of name and text pairs, and
 * its typed setters and getters convert through that text. read parses the whole file and builds
 * one Record for each matching element. serialise builds a fresh document from the root and record
 * names, and write passes those bytes to AtomicFile.
 */
#include "settings/xmlrecordfile.h"

#include "system/atomicfile.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNodeList>
#include <QFile>

XmlRecordFile::Record &XmlRecordFile::Record::set(const QString &name, const QString &value)
{
    // A linear search, so setting a name twice replaces its value in place and keeps its first
    // position instead of adding a duplicate attribute.
    for (auto &attribute : m_attributes) {
        if (attribute.first == name) {
            attribute.second = value;
            return *this;
        }
    }
    m_attributes.append({name, value});
    return *this;
}

XmlRecordFile::Record &XmlRecordFile::Record::set(const QString &name, int value)
{
    return set(name, QString::number(value));
}

XmlRecordFile::Record &XmlRecordFile::Record::set(const QString &name, bool value)
{
    // A record built with set("port", 8080) and set("on", true) is stored as port="8080" on="1".
    return set(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool XmlRecordFile::Record::contains(const QString &name) const
{
    for (const auto &attribute : m_attributes) {
        if (attribute.first == name)
            return true;
    }
    return false;
}

QString XmlRecordFile::Record::text(const QString &name) const
{
    for (const auto &attribute : m_attributes) {
        if (attribute.first == name)
            return attribute.second;
    }
    return QString();
}

int XmlRecordFile::Record::integer(const QString &name) const
{
    return text(name).toInt(); // 0 when absent or not a number
}

bool XmlRecordFile::Record::boolean(const QString &name) const
{
    return text(name) == QLatin1String("1");
}

XmlRecordFile::XmlRecordFile(const QString &fileName, const QString &rootName, const QString &recordName)
    : m_fileName(fileName)
    , m_rootName(rootName)
    , m_recordName(recordName)
{
}

QList<XmlRecordFile::Record> XmlRecordFile::read() const
{
    QList<Record> records;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return records;
    QDomDocument document;
    // A parse error returns at once; the QFile is still closed when it goes out of scope.
    if (!document.setContent(file.readAll()))
        return records; // malformed counts as empty
    file.close();

    // elementsByTagName finds record elements at any depth below the first element, not only its
    // direct children.
    const QDomNodeList elements = document.firstChildElement().elementsByTagName(m_recordName);
    for (int i = 0; i < elements.size(); ++i) {
        const QDomNamedNodeMap attributes = elements.at(i).attributes();
        Record record;
        for (int a = 0; a < attributes.size(); ++a) {
            const QDomAttr attribute = attributes.item(a).toAttr();
            // Values are kept as raw text; they are only converted when read through integer or
            // boolean.
            record.set(attribute.name(), attribute.value());
        }
        records.append(record);
    }
    return records;
}

QByteArray XmlRecordFile::serialise(const QList<Record> &records) const
{
    QDomDocument document;
    QDomElement root = document.createElement(m_rootName);
    document.appendChild(root);
    for (const Record &record : records) {
        QDomElement element = document.createElement(m_recordName);
        for (const auto &attribute : record.attributes())
            element.setAttribute(attribute.first, attribute.second);
        root.appendChild(element);
    }
    return document.toString(1).toUtf8();
}

bool XmlRecordFile::write(const QList<Record> &records) const
{
    return AtomicFile::write(m_fileName, serialise(records));
}
