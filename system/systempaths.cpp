/*
 * A path is the root plus the device path. Trailing slashes are chopped off the root, so root
 * "/sb/" with "/etc" gives "/sb/etc", and root "/" gives the device path itself.
 */
#include "system/systempaths.h"

#include <QFileInfo>

SystemPaths::SystemPaths(const QString &root)
    : m_root(root)
{
    while (m_root.endsWith(QLatin1Char('/')))
        m_root.chop(1);
}

SystemPaths SystemPaths::fromEnvironment()
{
    return SystemPaths(qEnvironmentVariable("SEALER_ROOT"));
}

QString SystemPaths::path(const QString &absolute) const
{
    return m_root + absolute;
}

bool SystemPaths::exists(const QString &absolute) const
{
    return QFileInfo::exists(path(absolute));
}
