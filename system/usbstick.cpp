/*
 * Lists the four USB mount points and finds the first one, in list order, on which a given
 * relative path exists.
 */
#include "system/usbstick.h"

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
        // An empty item checks the mount point itself; when nothing matches, an empty string is
        // returned.
        if (paths.exists(item.isEmpty() ? mount : mount + QLatin1Char('/') + item))
            return mount;
    }
    return QString();
}

} // namespace UsbStick
