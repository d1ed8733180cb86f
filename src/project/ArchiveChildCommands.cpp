/*
 * Keeps one set of commands for the whole program; each installation replaces all of them, and
 * until then they are empty functions.
 */
#include "project/ArchiveChildCommands.h"

namespace
{
ArchiveChildCommands& Installed()
{
    static ArchiveChildCommands commands;
    return commands;
}
} // namespace

void SetArchiveChildCommands(ArchiveChildCommands commands)
{
    Installed() = std::move(commands);
}

const ArchiveChildCommands& GetArchiveChildCommands()
{
    return Installed();
}
