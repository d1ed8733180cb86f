#pragma once
// The cases of the splitting and line texts, run both by the built-in self-tests and
// by the unit tests. A description names the case in a self-test's failure text.

#include "platform/CString.h"

#include <span>
#include <vector>

struct StringToStringArrayCase
{
    const wchar_t* description;
    const wchar_t* text;
    char separator;
    int breakLength;
    std::vector<CString> fields;
};

struct LineTextCase
{
    const wchar_t* description;
    const wchar_t* text;
    const wchar_t* expected;
};

struct SortMultilineTextCase
{
    const wchar_t* description;
    const wchar_t* text;
    bool ascending;
    const wchar_t* expected;
};

struct FindOutsideBracketsCase
{
    const wchar_t* search;
    const wchar_t* text;
    int start;
    int expected;
};

struct SplitCase
{
    const wchar_t* text;
    const wchar_t* separator;
    bool found;
    const wchar_t* left;
    const wchar_t* right;
};

std::span<const StringToStringArrayCase> StringToStringArrayCases();
std::span<const LineTextCase> OnlyOnceCases();
std::span<const SortMultilineTextCase> SortMultilineTextCases();
std::span<const LineTextCase> ShiftCases();
std::span<const LineTextCase> TrimLeftSpaceCases();
// Searches with the brackets "()".
std::span<const FindOutsideBracketsCase> FindCases();
// The split and the bracket-aware search of the Split self-test.
const SplitCase& SplitTestSplitCase();
const FindOutsideBracketsCase& SplitTestFindCase();
