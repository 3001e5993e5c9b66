/*
 * Simulates a USB stick as files under the root. plug pulls any stick first, fills the mount point
 * empty or by a recursive copy of a folder, and only then creates the empty sign file. pull
 * removes the sign before the mount point.
 */
#include "usbstick.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {
// Walks the whole tree, hidden entries included, and stops at the first failure. Directories are
// recreated, and anything else, a symbolic link to a directory included, goes through QFile::copy.
bool copyTree(const QString &from, const QString &to, QString *error)
{
    if (!QDir().mkpath(to)) {
        *error = to + QStringLiteral(": cannot create the folder");
        return false;
    }
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        const QFileInfo info = it.fileInfo();
        if (info.isDir() && !info.isSymLink()) {
            if (!QDir().mkpath(target)) {
                *error = target + QStringLiteral(": cannot create the folder");
                return false;
            }
        } else if (!QFile::copy(source, target)) {
            *error = source + QStringLiteral(": cannot copy to the stick");
            return false;
        }
    }
    return true;
}
} // namespace

SimulatedStick::SimulatedStick(const QString &root)
    : m_mount(root + QStringLiteral("/data/media/usb0"))
    , m_sign(root + QStringLiteral("/dev/sda"))
{
}

bool SimulatedStick::plug(const QString &folder, QString *error)
{
    pull();
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        *error = folder + QStringLiteral(": no such folder");
        return false;
    }
    if (!(folder.isEmpty() ? QDir().mkpath(m_mount) : copyTree(folder, m_mount, error))) {
        // mkpath gives no reason, so one is supplied here; this relies on *error being empty on
        // entry.
        if (error->isEmpty())
            *error = m_mount + QStringLiteral(": cannot create the mount point");
        QDir(m_mount).removeRecursively();
        return false;
    }
    // Opening for writing creates the sign as an empty file, which is closed when sign goes out of
    // scope.
    QFile sign(m_sign);
    if (!sign.open(QIODevice::WriteOnly)) {
        *error = m_sign + QStringLiteral(": ") + sign.errorString();
        QDir(m_mount).removeRecursively();
        return false;
    }
    return true;
}

void SimulatedStick::pull()
{
    QFile::remove(m_sign);
    QDir(m_mount).removeRecursively();
}
