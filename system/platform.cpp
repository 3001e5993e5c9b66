/*
 * Copies the paths; the runner is only pointed to.
 */
#include "system/platform.h"

Platform::Platform(const SystemPaths &paths, CommandRunner &commands)
    : m_paths(paths)
    , m_commands(&commands)
{
}
