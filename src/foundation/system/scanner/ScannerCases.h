#pragma once
// The cases of the scanner, shared by the built-in self-tests and the unit tests. Each
// case starts from a fresh scanner over its text at its start position, unless it is
// marked readOn: then it reads on with the scanner of the case before.

#include "platform/CString.h"

#include <span>

struct CountCharCase
{
    const wchar_t* description;
    const wchar_t* text;
    int start;
    char targetChar;
    int count;
    int posAfter;
};

// The column or line of an error position.
struct ErrorPositionCase
{
    const wchar_t* description;
    const wchar_t* text;
    int errorPos;
    int expected;
};

struct ExistsIdCase
{
    const wchar_t* description;
    // Up to two name and type pairs in the identifier map; null names stand for none.
    const wchar_t* names[2];
    const wchar_t* types[2];
    const wchar_t* name;
    const wchar_t* type;
    BOOL expected;
};

struct GetCharCase
{
    const wchar_t* description;
    const wchar_t* text;
    int start;
    wchar_t ch;
    int result;
    int posAfter;
    bool readOn = false;
};

// A read that hands out a text and answers a position. The argument is the count of
// GetNextChars and the delimiter of GetUntil.
struct ScannerReadCase
{
    const wchar_t* description;
    CString text;
    int start;
    int argument;
    CString expected;
    int result;
    int posAfter;
    bool readOn = false;
};

struct ScannerLineCase
{
    const wchar_t* description;
    const wchar_t* text;
    int start;
    int line;
    const wchar_t* expected;
};

// Every character of the text is expected to be a letter or not.
struct IsAlphaCase
{
    const wchar_t* description;
    const wchar_t* characters;
    BOOL expected;
};

// A literal matched against the text: the answer and the read position afterwards.
struct LiteralMatchCase
{
    const wchar_t* description;
    const wchar_t* text;
    int start;
    const wchar_t* literal;
    BOOL expected;
    int posAfter;
    bool readOn = false;
};

struct MoveToNextWordCase
{
    const wchar_t* description;
    const wchar_t* text;
    int start;
    int result;
    int posAfter;
};

std::span<const CountCharCase> CountCharCases();
std::span<const ErrorPositionCase> ErrorColCases();
std::span<const ErrorPositionCase> ErrorLineCases();
std::span<const ExistsIdCase> ExistsIdCases();
std::span<const GetCharCase> GetCharCases();
std::span<const ScannerReadCase> GetIntegerCases();
std::span<const ScannerLineCase> GetLineCases();
std::span<const ScannerReadCase> GetNextCharsCases();
std::span<const ScannerReadCase> GetUntilCases();
std::span<const ScannerReadCase> GetUntilEofCases();
std::span<const ScannerReadCase> GetUntilNotBlankCases();
std::span<const ScannerReadCase> GetWordCases();
std::span<const IsAlphaCase> IsAlphaCases();
std::span<const LiteralMatchCase> IsNextCases();
std::span<const LiteralMatchCase> IsNextWordCases();
std::span<const LiteralMatchCase> LookNextCharsCases();
std::span<const LiteralMatchCase> LookWordCases();
std::span<const MoveToNextWordCase> MoveToNextWordCases();
std::span<const LiteralMatchCase> MoveToWordCases();
