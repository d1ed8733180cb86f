/*
 * Checks repeating a text and cutting or padding one to a fixed length, including counts of zero
 * and below.
 */
#include "foundation/text/splitting/PaddedTexts.h"

#include <gtest/gtest.h>

TEST(PaddedTexts, RepeatStr)
{
    EXPECT_EQ(RepeatStr(L"ab", 3), CString(L"ababab"));
    EXPECT_EQ(RepeatStr(L"ab", 1), CString(L"ab"));
    EXPECT_EQ(RepeatStr(L"ab", 0), CString(L""));
    // A negative count acts as zero.
    EXPECT_EQ(RepeatStr(L"ab", -2), CString(L""));
    EXPECT_EQ(RepeatStr(L"", 3), CString(L""));
}

TEST(PaddedTexts, FixedLengthStr)
{
    EXPECT_EQ(FixedLengthStr(L"abcdef", 3), CString(L"abc"));
    // Short texts are filled with blanks on the right, here two for a length of four.
    EXPECT_EQ(FixedLengthStr(L"ab", 4), CString(L"ab  "));
    EXPECT_EQ(FixedLengthStr(L"", 3), CString(L"   "));
    EXPECT_EQ(FixedLengthStr(L"abc", 3), CString(L"abc"));
    EXPECT_EQ(FixedLengthStr(L"abc", 0), CString(L""));
    EXPECT_EQ(FixedLengthStr(L"abc", -1), CString(L""));
}
