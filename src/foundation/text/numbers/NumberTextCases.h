#pragma once
// The cases of the number, colour and locale texts, shared by the built-in self-tests
// and the unit tests. In expected texts of cases with the empty separator, "%1"
// stands for the user locale's decimal separator and "%2" for its group separator.

#include "platform/CString.h"

#include <span>

struct IntStrCase
{
    int value;
    int width;
    const wchar_t* expected;
};

struct DoubleTextCase
{
    double value;
    int decimals;
    const wchar_t* separator;
    const wchar_t* expected;
};

struct TimeTextCase
{
    double hours;
    BOOL withSeconds;
    const wchar_t* expected;
};

struct ColumnNameCase
{
    int index;
    const wchar_t* expected;
};

struct HexTextCase
{
    const wchar_t* text;
    int expected;
};

struct IsNumberCase
{
    const wchar_t* text;
    BOOL expected;
};

struct RoundingCase
{
    double value;
    int decimals;
    double expected;
    const wchar_t* failureText;
};

struct ColourCase
{
    DWORD value;
    COLORREF expected;
    const wchar_t* name;
};

struct NumberReadingCase
{
    const wchar_t* text;
    BOOL useUserLocale;
    double expected;
};

std::span<const IntStrCase> IntStrCases();
std::span<const DoubleTextCase> DoubleShortStrCases();
std::span<const DoubleTextCase> DoubleStrPointCases();
std::span<const TimeTextCase> DoubleToTimeStrCases();
std::span<const ColumnNameCase> ExcelColumnStrCases();
// The last case, with inner blanks, belongs to HexStringToInt only.
std::span<const HexTextCase> HexStringToIntCases();
// The index of the case with an invalid character.
constexpr int kInvalidHexCharacterCase = 5;
std::span<const IsNumberCase> IsNumberCases();
std::span<const RoundingCase> RoundDoubleNkCases();
std::span<const ColourCase> RgbCases();
// Read with the de-DE facts where the user locale is used.
std::span<const NumberReadingCase> StringToDoubleCases();
// The nine palette colours in index order.
std::span<const DWORD> PaletteColours();

// The expected text of a case, with the separators of the facts in force filled in.
CString ExpectedNumberText(const wchar_t* expected);
// Whether a locale name has the form "ll-CC" (or "lll-CC" for three-letter languages).
BOOL IsWellFormedLocaleName(const CString& name);
