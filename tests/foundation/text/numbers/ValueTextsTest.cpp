/*
 * Checks three small questions about values: whether a text passes as a number, whether it means
 * yes, and which of two texts a condition selects.
 */
#include "foundation/text/numbers/NumberTextCases.h"
#include "foundation/text/numbers/ValueTexts.h"

#include <gtest/gtest.h>

TEST(ValueTexts, IsNumberCases)
{
    for (const IsNumberCase& c : IsNumberCases())
        EXPECT_EQ(IsNumber(c.text), c.expected) << ToUTF8(c.text);
}

// Only the untrimmed empty text and "-" are no number; after trimming the character
// rule alone decides.
TEST(ValueTexts, IsNumberAfterTrimming)
{
    EXPECT_TRUE(IsNumber(L"   "));
    EXPECT_TRUE(IsNumber(L" -"));
    EXPECT_TRUE(IsNumber(L"+"));
    // The place of a sign is not checked, only which characters occur.
    EXPECT_TRUE(IsNumber(L"1-2"));
    EXPECT_FALSE(IsNumber(L"1,2.3"));
    EXPECT_FALSE(IsNumber(L"12 34"));
    const CString text = L" 5 ";
    EXPECT_TRUE(IsNumber(text));
    // The trimming inside IsNumber must not reach the caller's text.
    EXPECT_EQ(text, CString(L" 5 "));
}

TEST(ValueTexts, IsYes)
{
    for (const wchar_t* yes : {L"J", L"ja", L"Y", L"yes", L"1", L"Ja"})
        EXPECT_TRUE(IsYes(yes)) << ToUTF8(yes);
    // Nothing is trimmed here, so a leading blank already makes it a no, and YESS shows that a
    // matching start is not enough.
    for (const wchar_t* no : {L"", L" ja", L"N", L"nein", L"0", L"YESS"})
        EXPECT_FALSE(IsYes(no)) << ToUTF8(no);
}

TEST(ValueTexts, IfStr)
{
    // Any nonzero condition selects the first text, not just 1.
    EXPECT_EQ(IfStr(2, L"a", L"b"), CString(L"a"));
    EXPECT_EQ(IfStr(0, L"a", L"b"), CString(L"b"));
}
