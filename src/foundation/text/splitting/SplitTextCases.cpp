/*
 * Holds the inputs and expected results for the splitting and line functions as constant tables
 * and hands them out as spans or references, without copying. The tables live as long as the
 * program, so callers may keep what they get. The position of a row matters, because the
 * self-tests report a failing case by its number.
 */
#include "foundation/text/splitting/SplitTextCases.h"

namespace
{
// A vector rather than a constexpr array, because each row owns a list of CString fields. It is
// filled during static initialisation, so StringToStringArrayCases must not be called from the
// initialisers of other files' globals.
const std::vector<StringToStringArrayCase> kStringToStringArrayCases = {
    {L"Leerer String", L"", ',', 10, {}},
    {L"Kein Trennzeichen", L"HelloWorld", ',', 10, {L"HelloWorld"}},
    {L"Mehrere Trennzeichen", L"Hello,World,Test", ',', 10, {L"Hello", L"World", L"Test"}},
    {L"Feld in Anführungszeichen", L"Hello,\"World,Test\",Example", ',', 10, {L"Hello", L"World,Test", L"Example"}},
    {L"Feld in Anführungszeichen mit Leerzeichen", L"This,\"is a long,text\",to split", ',', 10,
     {L"This", L"is a long,text", L"to split"}},
};

// In the last row the final "\n" makes a second empty line, which is dropped as a repetition.
constexpr LineTextCase kOnlyOnceCases[] = {
    {L"Leerer String", L"", L""},
    {L"Ohne Duplikate", L"Line1\nLine2\nLine3", L"Line1\nLine2\nLine3\n"},
    {L"Mit Duplikaten", L"Line1\nLine2\nLine1\nLine3\nLine2", L"Line1\nLine2\nLine3\n"},
    {L"Einzelne Zeile", L"SingleLine", L"SingleLine\n"},
    {L"Mit Wagenrücklauf", L"Line1\r\nLine2\nLine1\r\nLine3", L"Line1\nLine2\nLine3\n"},
    {L"Mit Leerzeile", L"Line1\n\nLine2\nLine1\n", L"Line1\n\nLine2\n"},
};

// An empty line sorts before all others: ascending it shows as a leading "\n", descending as a
// trailing one.
constexpr SortMultilineTextCase kSortMultilineTextCases[] = {
    {L"Leerer String", L"", true, L""},
    {L"Einzelne Zeile", L"SingleLine", true, L"SingleLine"},
    {L"Bereits sortiert", L"Apple\nBanana\nCherry", true, L"Apple\nBanana\nCherry"},
    {L"Aufsteigend", L"Banana\nApple\nCherry", true, L"Apple\nBanana\nCherry"},
    {L"Absteigend", L"Banana\nApple\nCherry", false, L"Cherry\nBanana\nApple"},
    {L"Aufsteigend mit Duplikaten", L"Banana\nApple\nBanana\nCherry", true, L"Apple\nBanana\nBanana\nCherry"},
    {L"Absteigend mit Duplikaten", L"Banana\nApple\nBanana\nCherry", false, L"Cherry\nBanana\nBanana\nApple"},
    {L"Mit Wagenrücklauf", L"Banana\r\nApple\nCherry\r", true, L"Apple\nBanana\nCherry"},
    {L"Aufsteigend mit Leerzeile", L"Banana\n\nApple\nCherry", true, L"\nApple\nBanana\nCherry"},
    {L"Absteigend mit Leerzeile", L"Banana\n\nApple\nCherry", false, L"Cherry\nBanana\nApple\n"},
};

constexpr LineTextCase kShiftCases[] = {
    {L"Zeilenvorschub", L"a\nb\n", L"  a\n  b\n"},
    {L"Wagenrücklauf und Zeilenvorschub", L"a\r\nb\r\n", L"  a\r\n  b\r\n"},
};

// Blanks at the start of a line stay, as the two before b show.
constexpr LineTextCase kTrimLeftSpaceCases[] = {
    {L"Zeilenvorschub", L"a    \nb  \n", L"a\nb\n"},
    {L"Wagenrücklauf und Zeilenvorschub", L"a\r\n  b  \r\n", L"a\r\n  b\r\n"},
};

// Row five starts at a closing bracket whose opening one lies before the start, so it counts as an
// ordinary character. In the last row the brackets at 2 and 3 close open ones, which leaves the
// pair at 7 as the first match.
constexpr FindOutsideBracketsCase kFindCases[] = {
    {L"abc", L"Test( abc ) abc,aaa)", 0, 12},
    {L"abc", L"Test abc", 0, 5},
    {L"abc", L"(abc", 0, -1},
    {L"abc", L"((abc),(abc)) abc", 0, 14},
    {L"abc", L"((abc),(abc)) abc", 12, 14},
    {L"))", L"(())abc))abc", 0, 7},
};

// Only the first blank cuts; the later ones stay in the right part.
constexpr SplitCase kSplitTestSplit = {L"1 Das ist rechts", L" ", true, L"1", L"Das ist rechts"};
constexpr FindOutsideBracketsCase kSplitTestFind = {L"abc", L"Test( abc ) abc,aaa)", 0, 12};
} // namespace

std::span<const StringToStringArrayCase> StringToStringArrayCases()
{
    return kStringToStringArrayCases;
}

std::span<const LineTextCase> OnlyOnceCases()
{
    return kOnlyOnceCases;
}

std::span<const SortMultilineTextCase> SortMultilineTextCases()
{
    return kSortMultilineTextCases;
}

std::span<const LineTextCase> ShiftCases()
{
    return kShiftCases;
}

std::span<const LineTextCase> TrimLeftSpaceCases()
{
    return kTrimLeftSpaceCases;
}

std::span<const FindOutsideBracketsCase> FindCases()
{
    return kFindCases;
}

const SplitCase& SplitTestSplitCase()
{
    return kSplitTestSplit;
}

const FindOutsideBracketsCase& SplitTestFindCase()
{
    return kSplitTestFind;
}
