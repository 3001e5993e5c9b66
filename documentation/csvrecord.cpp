/*
 * Turns lists of values into semicolon-separated records and appends them to a file. cleanField
 * keeps each value on one line, and header and record build the bytes. append writes the header
 * only into a new or empty file, writes the record, and then has the bytes flushed to the disk.
 */
#include "documentation/csvrecord.h"

#include <QDebug>
#include <QFile>

#include <unistd.h>

namespace CsvRecord {

// Example: "a;b\r\nc" becomes "a,b c", because the CR LF pair counts as a single line break.
QString cleanField(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        switch (c.unicode()) {
        case ';':
            out += QLatin1Char(',');
            break;
        case '\r':
            // Skipping the LF gives "x\r\ny" one blank, "x y", rather than two.
            if (i + 1 < value.size() && value.at(i + 1) == QLatin1Char('\n'))
                ++i; // CR LF is one line break
            out += QLatin1Char(' ');
            break;
        case '\n':
        case '\v':
        case '\f':
        case 0x85:
        case 0x2028:
        case 0x2029:
            out += QLatin1Char(' ');
            break;
        default:
            out += c;
        }
    }
    return out;
}

QByteArray header(const QStringList &names)
{
    QByteArray out;
    for (const QString &name : names)
        out += name.toUtf8() + ';';
    return out;
}

QByteArray record(const QStringList &fields)
{
    QByteArray out(1, '\n');
    for (const QString &field : fields)
        out += cleanField(field).toUtf8() + ';';
    return out;
}

bool append(const QString &fileName, const QByteArray &header, const QByteArray &record)
{
    // Unbuffered, so the whole record goes to the file in one write call.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        qWarning() << "Documentation record lost, cannot open: " << fileName << file.errorString();
        return false;
    }
    const qint64 before = file.size();
    // The size is taken on opening, so only a file that held nothing gets the header in front of
    // the record.
    const QByteArray bytes = before == 0 ? header + record : record;
    if (file.write(bytes) != bytes.size()) {
        qWarning() << "Documentation record lost, cannot write: " << fileName << file.errorString();
        // Truncating to the size before the write removes whatever part of the record did get out.
        file.resize(before);
        return false;
    }
    ::fsync(file.handle());
    return true;
}

} // namespace CsvRecord
