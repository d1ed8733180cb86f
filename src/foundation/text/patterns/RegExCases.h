#pragma once
// The cases of the regular-expression helpers, shared by the built-in self-tests and
// the unit tests.

#include <span>

struct RegExFindCase
{
    const wchar_t* text;
    const wchar_t* pattern;
    std::span<const wchar_t* const> expected;
};

// The whole text matches the pattern.
struct RegExMatchCase
{
    const wchar_t* text;
    const wchar_t* pattern;
};

struct RegExFormatCase
{
    const wchar_t* text;
    const wchar_t* pattern;
    const wchar_t* format;
    const wchar_t* expected;
};

std::span<const RegExFindCase> RegExFindCases();
std::span<const RegExMatchCase> RegExMatchCases();
std::span<const RegExFormatCase> RegExRebuildCases();
std::span<const RegExFormatCase> RegExReplaceCases();
