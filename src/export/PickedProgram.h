#pragma once
// A program picked in a file dialog as it goes into a definition's "Programm", which is a
// command line split at blanks (SplitCommandLine): a path holding a blank goes in double
// quotes, so that it stays one program. The command line has no escape for a double
// quote inside quotes, so a path holding both a blank and a double quote cannot be
// written as one program.

#include "platform/CString.h"

// False, leaving the command line alone, for a path that cannot be written.
bool ProgramCommandForPath(const CString& path, CString& commandLine);
