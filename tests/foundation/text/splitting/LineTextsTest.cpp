/*
 * Checks the functions that work on a text line by line: dropping repeated lines, sorting,
 * indenting and trimming. The common cases come from the shared tables in SplitTextCases.h, and
 * the tests beside them fix the edge cases by hand.
 */
#include "foundation/text/splitting/LineTexts.h"
#include "foundation/text/splitting/SplitTextCases.h"

#include <gtest/gtest.h>

TEST(LineTexts, OnlyOnceCases)
{
    for (const LineTextCase& c : OnlyOnceCases())
        EXPECT_EQ(OnlyOnce(c.text), CString(c.expected)) << ToUTF8(c.description);
}

// A final line feed leaves an empty last line, which is kept once.
TEST(LineTexts, OnlyOnceKeepsTheEmptyLastLine)
{
    // The text splits into "Line1" and an empty line, and each kept line is written with a line
    // feed behind it.
    EXPECT_EQ(OnlyOnce(L"Line1\n"), CString(L"Line1\n\n"));
    EXPECT_EQ(OnlyOnce(L"a\nA\na"), CString(L"a\nA\n")) << "compared with case";
}

TEST(LineTexts, SortMultilineTextCases)
{
    for (const SortMultilineTextCase& c : SortMultilineTextCases())
        EXPECT_EQ(SortMultilineText(c.text, c.ascending), CString(c.expected)) << ToUTF8(c.description);
}

TEST(LineTexts, SortMultilineTextComparesCharacterCodes)
{
    // By code B is 66, a is 97, b is 98 and Ä is 196, so capitals precede small letters and
    // umlauts come last.
    EXPECT_EQ(SortMultilineText(L"a\nB\nÄ\nb", true), CString(L"B\na\nb\nÄ"));
    EXPECT_EQ(SortMultilineText(L"Banana\n\nApple\nCherry", true), CString(L"\nApple\nBanana\nCherry"));
}

TEST(LineTexts, ShiftCases)
{
    for (const LineTextCase& c : ShiftCases())
        EXPECT_EQ(Shift(c.text), CString(c.expected)) << ToUTF8(c.description);
}

TEST(LineTexts, ShiftEdgeCases)
{
    EXPECT_EQ(Shift(L""), CString(L""));
    EXPECT_EQ(Shift(L"a"), CString(L"  a"));
    EXPECT_EQ(Shift(L"a  "), CString(L"  a")) << "trailing blanks equal to the indentation go";
    EXPECT_EQ(Shift(L"a\r\nb\nc"), CString(L"  a\r\n  b\nc")) << "with CR LF, lone line feeds get nothing";
}

TEST(LineTexts, TrimLeftSpaceCases)
{
    for (const LineTextCase& c : TrimLeftSpaceCases())
        EXPECT_EQ(TrimLeftSpace(c.text), CString(c.expected)) << ToUTF8(c.description);
}

TEST(LineTexts, TrimLeftSpaceKeepsTabsAndBlanksAtTheEnd)
{
    EXPECT_EQ(TrimLeftSpace(L"a  "), CString(L"a  "));
    EXPECT_EQ(TrimLeftSpace(L"a\t\n"), CString(L"a\t\n"));
    // The blank directly before the line end goes, but the tab stops the trimming and protects the
    // blank before it.
    EXPECT_EQ(TrimLeftSpace(L"a \t \r\n"), CString(L"a \t\r\n"));
    EXPECT_EQ(TrimLeftSpace(L""), CString(L""));
}
