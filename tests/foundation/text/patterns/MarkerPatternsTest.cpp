/*
 * Checks how the markers %1 to %7 in a pattern are filled with texts. FormatStr takes up to seven
 * texts; FormatStr1 and FormatStr2 take one or two and a flag that turns a doubled percent sign
 * into a single one.
 */
#include "foundation/text/patterns/MarkerPatterns.h"
#include "foundation/text/patterns/TextFormattingCases.h"

#include <gtest/gtest.h>

TEST(MarkerPatterns, Cases)
{
    for (const MarkerPatternCase& c : FormatStrCases())
    {
        EXPECT_EQ(FormatStr(c.pattern, c.text1, c.text2), CString(c.expected));
        // With the flag set, the two-text form has to agree with FormatStr on every shared case.
        EXPECT_EQ(FormatStr2(c.pattern, c.text1, c.text2, true), CString(c.expected));
    }
}

TEST(MarkerPatterns, EmptyAndMarkerlessPatterns)
{
    EXPECT_EQ(FormatStr(L"", L"a"), CString());
    EXPECT_EQ(FormatStr1(L"", L"a", true), CString());
    EXPECT_EQ(FormatStr2(L"", L"a", L"b", true), CString());
    EXPECT_EQ(FormatStr(L"ohne Marken", L"a"), CString(L"ohne Marken"));
}

// Inserted texts are never scanned again: a file name holding "%2" cannot pull in
// the second text.
TEST(MarkerPatterns, InsertedTextsAreTakenAsTheyAre)
{
    EXPECT_EQ(FormatStr1(L"%1", L"%2", true), CString(L"%2"));
    EXPECT_EQ(FormatStr(L"%1 %2", L"%2", L"x"), CString(L"%2 x"));
    // The inserted texts look like printf formats and must come through untouched.
    EXPECT_EQ(FormatStr2(L"%1|%2", L"%s %d", L"%1", true), CString(L"%s %d|%1"));
}

TEST(MarkerPatterns, AllSevenMarkersAndTheUnusedOnes)
{
    EXPECT_EQ(FormatStr(L"%7%6%5%4%3%2%1", L"1", L"2", L"3", L"4", L"5", L"6", L"7"), CString(L"7654321"));
    // Other digits and a percent sign at the very end are no markers and stay as written.
    EXPECT_EQ(FormatStr(L"%8 %9 %0 %", L"a", L"b", L"c", L"d", L"e", L"f", L"g"), CString(L"%8 %9 %0 %"));
    EXPECT_EQ(FormatStr(L"%1%1", L"ab"), CString(L"abab"));
    // FormatStr1 fills only %1, so a second marker remains visible.
    EXPECT_EQ(FormatStr1(L"%1 %2", L"a", true), CString(L"a %2"));
}

TEST(MarkerPatterns, DoubledPercentWithTheFormatFlag)
{
    EXPECT_EQ(FormatStr1(L"100%% von %1", L"x", true), CString(L"100% von x"));
    EXPECT_EQ(FormatStr1(L"100%% von %1", L"x", false), CString(L"100%% von x"));
    // The doubled sign is consumed first, which leaves the 1 as plain text; filling markers first
    // would give %x.
    EXPECT_EQ(FormatStr1(L"%%1", L"x", true), CString(L"%1"));
}

TEST(MarkerPatterns, TheSelfTestMessage)
{
    const CString pattern = L"Der Test %1 ergab einen Fehler\n%2";
    EXPECT_EQ(FormatStr2(pattern, L"Test_X", L"Fehlertext", true), CString(L"Der Test Test_X ergab einen Fehler\nFehlertext"));
    // An empty text still replaces its marker, and the newline before it remains.
    EXPECT_EQ(FormatStr2(pattern, L"Test_X", L"", true), CString(L"Der Test Test_X ergab einen Fehler\n"));
}
