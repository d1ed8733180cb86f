/*
 * Holds the one program-wide set of AI commands, built empty on first use.
 */
#include "shell/AiCommands.h"

namespace
{
AiCommands& Registered()
{
    static AiCommands commands;
    return commands;
}
} // namespace

void RegisterAiCommands(AiCommands commands)
{
    Registered() = std::move(commands);
}

const AiCommands& GetAiCommands()
{
    return Registered();
}
