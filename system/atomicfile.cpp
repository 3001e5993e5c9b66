#include "system/atomicfile.h"

#include <QSaveFile>

namespace AtomicFile {

bool write(const QString &fileName, const QByteArray &content)
{
    // QSaveFile writes beside the target, syncs the data to the disk on
    // commit and then renames, which is exactly the old-or-new guarantee.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace AtomicFile

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace AtomicFile {

int removeLeftovers(const QString &fileName)
{
    const QFileInfo target(fileName);
    QDir folder = target.absoluteDir();
    const QRegularExpression shape(QLatin1Char('^') + QRegularExpression::escape(target.fileName())
                                   + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    int removed = 0;
    const QStringList candidates =
        folder.entryList({target.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : candidates) {
        if (shape.match(name).hasMatch() && folder.remove(name))
            ++removed;
    }
    return removed;
}

} // namespace AtomicFile
