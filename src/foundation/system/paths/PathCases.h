#pragma once
// The cases of the path helpers, shared by the built-in self-tests and the unit tests.

#include "platform/WinTypes.h"

#include <span>

struct BuildFilenameCase
{
    const wchar_t* folder;
    const wchar_t* name;
    const wchar_t* expected;
};

// Joins with absolute, relative, parent and current-folder names.
std::span<const BuildFilenameCase> TestBuildFilenameCases();
// Joins at the root, with backslashes as separators, and absolute names kept as given.
std::span<const BuildFilenameCase> BuildFilenameCases();

// One folder-creation case below a fresh test folder T. The path is T followed by
// pathBelow ("" makes the whole path empty); with doubledSeparators every "/" of the
// path is written twice. mustExist and mustNotExist name entries below T ("" for none).
struct WriteDirCase
{
    int number;
    const wchar_t* pathBelow;
    bool doubledSeparators;
    BOOL isPath;
    BOOL expected;
    const wchar_t* mustExist;
    const wchar_t* mustNotExist;
    const wchar_t* description;
};

std::span<const WriteDirCase> WriteDirCases();
