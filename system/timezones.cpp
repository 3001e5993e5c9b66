#include "system/timehandling.h"

#include <QDebug>
#include <QFile>

// The zones the scene's chooser offers, by the index it sends, one per line
// of system/timezones.txt: "UTC", the zones of the tz database from
// "Africa/Abidjan" to "Pacific/Wallis" in alphabetical order, and "UTC" once
// more at the end. The scene's chooser is generated from the same file.
// Stored settings keep the index, so the order must never change.
static QStringList readTimeZoneTable()
{
    // The library is static: its resources are registered by hand.
    Q_INIT_RESOURCE(timezones);
    QFile file(QStringLiteral(":/system/timezones.txt"));
    QStringList table;
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &line : lines) {
            const QByteArray name = line.trimmed();
            if (!name.isEmpty())
                table.append(QString::fromLatin1(name));
        }
    }
    if (table.isEmpty()) {
        // Never without a zone to set: the first entry is the fallback for
        // an index out of range.
        qWarning() << "Time-zone table missing from the resources";
        table.append(QStringLiteral("UTC"));
    }
    return table;
}

const QStringList &TimeHandling::timeZoneTable()
{
    static const QStringList table = readTimeZoneTable();
    return table;
}
