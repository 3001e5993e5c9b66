#pragma once

#include <QString>

class QProcess;

// The one door to the operating system's commands. The device implementation
// runs them through the shell; tests use a recording double.
class CommandRunner
{
public:
    virtual ~CommandRunner() = default;

    // Runs `commandLine` through the shell and waits for it, like system().
    // Returns the raw status system() returns.
    virtual int run(const QString &commandLine) = 0;

    // Starts "/bin/sh" "-c" `commandLine` on `process` without waiting; the
    // process's own signals report its start and end.
    virtual void start(QProcess &process, const QString &commandLine) = 0;

    // Waits at most `msecs` for `process` to finish; true if it did.
    virtual bool waitForFinished(QProcess &process, int msecs) = 0;
};
