/*
 * Checks the two line end conversions with mixed CR, LF and CR LF input, looking at both the
 * returned text and the argument, which is changed too.
 */
#include "foundation/text/splitting/LineEnds.h"

#include <gtest/gtest.h>

TEST(LineEnds, ToCrLfWritesEveryLineEndAsCrLf)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* expected;
    };
    // Only CR followed by LF is a pair, so "\n\r" counts as two line ends and becomes two CR LF.
    const Case cases[] = {
        {L"a\r\nb\rc\nd", L"a\r\nb\r\nc\r\nd"},
        {L"\n\r", L"\r\n\r\n"},
        {L"\r\n\r\n", L"\r\n\r\n"},
        {L"ohne Zeilenende", L"ohne Zeilenende"},
        {L"", L""},
    };
    for (const Case& c : cases)
    {
        CString text = c.text;
        EXPECT_EQ(ToCrLf(text), CString(c.expected)) << ToUTF8(c.text);
        EXPECT_EQ(text, CString(c.expected)) << "changed in place";
    }
}

TEST(LineEnds, ToLfWritesEveryLineEndAsALoneLf)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* expected;
    };
    // In "\r\r\n" the first CR stands alone and the rest is a pair, hence two line feeds.
    const Case cases[] = {
        {L"a\r\nb\rc\nd", L"a\nb\nc\nd"},
        {L"\n\r", L"\n\n"},
        {L"\r\r\n", L"\n\n"},
        {L"", L""},
    };
    for (const Case& c : cases)
    {
        CString text = c.text;
        EXPECT_EQ(ToLf(text), CString(c.expected)) << ToUTF8(c.text);
        EXPECT_EQ(text, CString(c.expected)) << "changed in place";
    }
}
