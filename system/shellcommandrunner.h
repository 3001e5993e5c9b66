#pragma once

#include "system/commandrunner.h"

// Runs commands for real: system() for short ones, "/bin/sh -c" child
// processes for the long ones. Used on the device and in the simulator, where
// harmless stand-ins for the system tools come first on PATH.
class ShellCommandRunner : public CommandRunner
{
public:
    int run(const QString &commandLine) override;
    void start(QProcess &process, const QString &commandLine) override;
    bool waitForFinished(QProcess &process, int msecs) override;
};
