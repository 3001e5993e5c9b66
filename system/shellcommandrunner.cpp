/*
 * run blocks and returns system()'s status; start passes the whole line to /bin/sh -c as one
 * argument and returns without waiting.
 */
#include "system/shellcommandrunner.h"

#include <QProcess>
#include <QStringList>

#include <cstdlib>

int ShellCommandRunner::run(const QString &commandLine)
{
    return std::system(commandLine.toLocal8Bit().constData());
}

void ShellCommandRunner::start(QProcess &process, const QString &commandLine)
{
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commandLine});
}

bool ShellCommandRunner::waitForFinished(QProcess &process, int msecs)
{
    return process.waitForFinished(msecs);
}
