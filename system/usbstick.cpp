#include "system/usbstick.h"

#include <QRegularExpression>

namespace UsbStick {

const QStringList &mountPoints()
{
    static const QStringList points = {
        QStringLiteral("/data/media/usb0"),
        QStringLiteral("/data/media/usb1"),
        QStringLiteral("/data/media/usb2"),
        QStringLiteral("/data/media/usb3"),
    };
    return points;
}

QString firstMountWith(const SystemPaths &paths, const QString &item)
{
    for (const QString &mount : mountPoints()) {
        if (paths.exists(item.isEmpty() ? mount : mount + QLatin1Char('/') + item))
            return mount;
    }
    return QString();
}

} // namespace UsbStick

QString shellWord(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./,:+=@%-]+$"));
    if (plain.match(text).hasMatch())
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}
