#pragma once
// Finding the program that a path setting names.

#include "platform/CString.h"

// A path with a "/" names the program when a file exists there. A bare name is looked
// for in the absolute folders of PATH only, never in the working folder, and must be
// an executable file; nothing is appended to it. Empty when nothing is found.
CString FindProgram(const CString& path);

// The folder of a program path up to and including its last "/"; empty without one.
CString ProgramFolderOf(const CString& program);
