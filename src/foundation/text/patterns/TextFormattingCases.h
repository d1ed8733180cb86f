#pragma once
// The cases of the marker patterns and the wildcard match, shared by the built-in
// self-tests and the unit tests.

#include <span>

struct MarkerPatternCase
{
    const wchar_t* pattern;
    const wchar_t* text1;
    const wchar_t* text2;
    const wchar_t* expected;
};

struct MatchCase
{
    const wchar_t* name;
    const wchar_t* text;
    const wchar_t* pattern;
    double expected;
    const wchar_t* description;
};

// A score counts as right within this distance of the expected one.
constexpr double kMatchScoreTolerance = 0.05;

std::span<const MarkerPatternCase> FormatStrCases();
std::span<const MatchCase> MatchStrCases();
