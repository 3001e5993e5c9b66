#pragma once

#include <QString>

// Every absolute path of the device ("/home/orvo/...", "/dev/...", "/tmp/...")
// is built here from a root: empty on the device, a sandbox folder in tests and
// in the simulator. Command lines are built from the same paths, so on the
// device they read exactly as the device expects.
class SystemPaths
{
public:
    explicit SystemPaths(const QString &root = QString());

    // Root taken from the environment variable SEALER_ROOT (empty when unset).
    static SystemPaths fromEnvironment();

    QString root() const { return m_root; }
    bool isSandbox() const { return !m_root.isEmpty(); }

    // The device path `absolute` (which starts with '/') inside the root.
    QString path(const QString &absolute) const;
    bool exists(const QString &absolute) const;

private:
    QString m_root;
};
