#include "app/terminal.h"
#include "system/shellcommandrunner.h"
#include "system/systempaths.h"

#include <QDir>

int main(int argc, char *argv[])
{
    const SystemPaths paths = SystemPaths::fromEnvironment();
    if (paths.isSandbox()) {
        // In a sandbox the harmless stand-ins for the system tools come first,
        // and the settings files land in the sandbox's service home.
        qputenv("PATH", paths.path(QStringLiteral("/usr/bin")).toLocal8Bit() + ':' + qgetenv("PATH"));
        QDir::setCurrent(paths.path(QStringLiteral("/home/orvo")));
    }
    ShellCommandRunner commands;
    return Terminal::run(argc, argv, Platform(paths, commands));
}
