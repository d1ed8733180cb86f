#pragma once
// Runs one command of the system shell and answers what it wrote.

#include "platform/CString.h"

// The command name must be one word of letters, digits and "_./-"; the arguments are
// split by SplitCommandLine and reach the command as words, never read by a shell.
// Standard output and error together, decoded as UTF-8 or else Windows-1252, without
// the trailing line ends. Failures answer "Error: Empty command name.", "Error: Unable
// to create pipe." or "Error: Unable to execute command." (also after 60 s without end).
CString DosCommand(const CString& commandName, const CString& arguments);
