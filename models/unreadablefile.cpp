#include "models/unreadablefile.h"

#include <QDebug>
#include <QFile>
#include <QDomDocument>

namespace UnreadableFile {

QString setAsideIfUnreadable(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return QString();
    // Judged as the lists are read: by the DOM parser, which takes some
    // documents a stricter reader refuses.
    if (QDomDocument().setContent(file.readAll()))
        return QString();
    file.close();
    QString kept = fileName + QLatin1String(".unreadable");
    for (int n = 2; QFile::exists(kept); ++n)
        kept = fileName + QLatin1String(".unreadable.") + QString::number(n);
    if (!QFile::rename(fileName, kept))
        return QString();
    qDebug().noquote() << "Unreadable list file kept as: " << kept;
    return kept;
}

} // namespace UnreadableFile
