#pragma once
// The framework's print commands and the way a report preview sends them to the main
// window. The window side installs the sender at start-up; without one, nothing is sent.

#include "platform/WinTypes.h"

#include <functional>

constexpr UINT ID_FILE_PRINT = 57607;
constexpr UINT ID_FILE_PRINT_DIRECT = 57608;
constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;

// Handles the command on the main window and returns once it has been handled.
using ReportCommandSender = std::function<void(UINT nCommandId)>;

// An empty sender takes it away again.
void SetReportCommandSender(ReportCommandSender sender);
void SendReportCommand(UINT nCommandId);
