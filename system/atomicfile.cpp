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
