#pragma once
// A command that could not run to its end for a reason of the system, most often a
// worker thread that could not be made: told in a message with the system's reason,
// where the command's dispatch ends, so the program goes on.

#include <system_error>

void ReportCommandFailure(const std::system_error& error);
