#pragma once
// Runs a tool the options check (for instance with "--version") and takes the first
// line it writes.

#include "options/ToolCheckResult.h"

// Starts the program with the arguments split at blanks, from an argument vector
// without a shell, standard output and error on one pipe that is read while the
// program runs. After the time-out the program is ended and the run has failed. The
// output is the first line of the first 511 bytes (UTF-8, else Windows-1252), without
// carriage returns and trimmed. True exactly when the program ended with exit code 0.
bool RunAndCaptureFirstLine(const CString& program, const CString& arguments, CString& output,
                            unsigned timeoutMs = ToolCheckTimeoutMs);
