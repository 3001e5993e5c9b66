#include "system/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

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

bool writeOwnerOnly(const QString &fileName, const QByteArray &content, bool executable)
{
    // mkstemp creates the temporary file with mode 0600 in one step, so there
    // is no moment at which another user could open it and keep it open.
    const QFileInfo info(fileName);
    QByteArray name = QFile::encodeName(info.absolutePath() + QLatin1String("/.") + info.fileName()
                                        + QLatin1String(".XXXXXX"));
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, executable ? 0700 : 0600) == 0;
    const char *data = content.constData();
    qint64 left = content.size();
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        left -= n;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(name.constData(), QFile::encodeName(fileName).constData()) == 0;
    if (!ok)
        ::unlink(name.constData());
    return ok;
}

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
