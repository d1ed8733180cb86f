#pragma once
// The cases of the word helpers, shared by the built-in self-tests and the unit tests.

#include "platform/CString.h"

#include <span>

struct EqualSyntaxCase
{
    const wchar_t* description;
    const wchar_t* first;
    const wchar_t* second;
    BOOL ignoreCase;
    BOOL expected;
};

// A text read with the separator ";".
struct WordBehindCase
{
    const wchar_t* text;
    const wchar_t* expected;
};

struct IntBehindCase
{
    const wchar_t* text;
    int expected;
};

// A text wrapped with the line break "\n".
struct ZeilenumbruchCase
{
    const wchar_t* text;
    int maxCol;
    const wchar_t* expected;
};

std::span<const EqualSyntaxCase> EqualSyntaxCases();
std::span<const WordBehindCase> WordBehindCases();
std::span<const IntBehindCase> IntBehindCases();
std::span<const ZeilenumbruchCase> ZeilenumbruchCases();
