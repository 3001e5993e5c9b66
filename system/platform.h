#pragma once

#include "system/systempaths.h"

class CommandRunner;

// The seams a backend object needs to reach the world outside the program:
// where the device's files are, and how commands are run. Handed to each
// object by main (or by a test); copied by value, the runner is not owned.
class Platform
{
public:
    Platform(const SystemPaths &paths, CommandRunner &commands);

    const SystemPaths &paths() const { return m_paths; }
    CommandRunner &commands() const { return *m_commands; }

    // Shorthand for paths().path(absolute).
    QString path(const QString &absolute) const { return m_paths.path(absolute); }

private:
    SystemPaths m_paths;
    CommandRunner *m_commands;
};
