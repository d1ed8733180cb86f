#pragma once
// The cases of the command-line questions, shared by the built-in self-tests and the
// unit tests. Each case names the options its command line uses, which are installed
// with it, since only known options count as options.

#include "platform/CString.h"

#include <span>
#include <vector>

struct FilenameParameterCase
{
    const wchar_t* commandLine;
    std::vector<CString> options;
    BOOL expectedResult;
    const wchar_t* expectedName;
};

struct GetParamCase
{
    const wchar_t* commandLine;
    int index;
    const wchar_t* expected;
};

struct StringParamCase
{
    const wchar_t* commandLine;
    std::vector<CString> options;
    const wchar_t* option;
    const wchar_t* defaultValue;
    const wchar_t* expected;
    const wchar_t* description;
};

std::span<const FilenameParameterCase> FilenameParameterCases();
std::span<const GetParamCase> GetParamCases();
std::span<const StringParamCase> StringParamCases();
