#pragma once

#include "system/systempaths.h"

#include <QString>
#include <QStringList>

// Where the operating system mounts USB sticks, and how the terminal looks for
// things on them: the four mount points are tried in order and the first one
// that holds the item wins; the others are not looked at.
namespace UsbStick {

// "/data/media/usb0" to "/data/media/usb3", in search order.
const QStringList &mountPoints();

// The device path of the first mount point on which `item` (a path relative
// to the mount point, e.g. "orvoService" or "Upgrade/QV520") exists, or an
// empty text. An empty `item` asks for the mount point itself.
QString firstMountWith(const SystemPaths &paths, const QString &item = QString());

} // namespace UsbStick
