/*
 * Converts texts between Windows-1252 bytes, wide characters and UTF-8, and escapes texts for
 * URLs. Many checks go there and back, so a loss in either direction shows; others compare exact
 * bytes, which a pair of matching errors could not satisfy. Input that cannot be converted has a
 * fixed answer: the empty text for invalid UTF-8, "?" for a character without a Windows-1252 byte.
 */
#include "foundation/text/encodings/CodePageCases.h"
#include "foundation/text/encodings/CodePageConversions.h"
#include "foundation/text/encodings/UrlEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Takes unsigned values so that bytes from 0x80 on can be listed without a cast at each.
CStringA Bytes(std::initializer_list<unsigned char> bytes)
{
    std::string s;
    for (unsigned char b : bytes)
        s += static_cast<char>(b);
    return CStringA(s);
}
} // namespace

TEST(CodePageConversions, AnsiTextsSurviveUtf8AndBack)
{
    for (const char* ansi : AnsiRoundTripTexts())
        EXPECT_EQ(ToStdString(ConvertUTF8ToUnicode(ConvertMultiByteToUTF8(ansi))), std::string(ansi)) << ansi;
}

TEST(CodePageConversions, AnsiThroughUtf8GivesTheWideText)
{
    for (const AnsiToWideCase& c : AnsiThroughUtf8Cases())
        EXPECT_EQ(ConvertUTF8ToUnicode(ConvertMultiByteToUTF8(c.ansi)), CString(c.wide)) << c.ansi;
}

TEST(CodePageConversions, WideTextSurvivesUtf8)
{
    const CString text = kUnicodeRoundTripText;
    // Stops here if the literal itself is not ten characters long, since the round trip below
    // would prove little then.
    ASSERT_EQ(text.GetLength(), 10);
    EXPECT_EQ(ConvertUTF8ToUnicode(ConvertUnicodeToUTF8(text)), text);
    // Byte 0xE4 becomes U+00E4, whose bits 00011 100100 fill the two UTF-8 bytes 0xC3 0xA4.
    EXPECT_EQ(ConvertUnicodeToUTF8(FromStdString("\xE4")), Bytes({0xC3, 0xA4}));
    // One wchar_t holds the whole character, so this relies on a wchar_t wider than 16 bits.
    const CString beyondTheBasicPlane(static_cast<wchar_t>(0x1F600));
    EXPECT_EQ(ConvertUnicodeToUTF8(beyondTheBasicPlane), Bytes({0xF0, 0x9F, 0x98, 0x80}));
    EXPECT_EQ(ConvertUTF8ToUnicode(Bytes({0xF0, 0x9F, 0x98, 0x80})), beyondTheBasicPlane);
}

TEST(CodePageConversions, InvalidUtf8GivesTheEmptyText)
{
    const CStringA invalid[] = {
        Bytes({0xFF}),                   // no lead byte
        Bytes({0xC0, 0x80}),             // overlong NUL
        Bytes({0xE0, 0x80, 0xAF}),       // overlong "/"
        Bytes({0xED, 0xA0, 0x80}),       // surrogate
        Bytes({0xF4, 0x90, 0x80, 0x80}), // above U+10FFFF
        Bytes({'a', 0xC3}),              // cut at the end
        Bytes({0xE2, 0x82, 'x'}),        // cut inside
        Bytes({0x80, 'a'}),              // stray continuation byte
    };
    // One bad sequence discards the whole text: 'a' followed by a cut 0xC3 gives nothing, not "a".
    for (const CStringA& bytes : invalid)
        EXPECT_EQ(ConvertUTF8ToUnicode(bytes), CString()) << bytes.GetString();
}

TEST(CodePageConversions, ResultsEndAtTheFirstNul)
{
    // The length is passed because the literal alone would end at its inner NUL.
    const CString withNul(std::wstring(L"ab\0cd", 5));
    EXPECT_EQ(ToStdString(withNul), std::string("ab"));
    EXPECT_EQ(ConvertUnicodeToUTF8(withNul), CStringA("ab"));
    EXPECT_EQ(FromStdString(std::string("xy\0z", 4)), CString(L"xy"));
}

TEST(CodePageConversions, Windows1252BothWays)
{
    // 0x80 to 0x9F; the five undefined bytes map to the control characters of their value.
    const wchar_t expected[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    for (int i = 0; i < 32; ++i)
    {
        const std::string byte(1, static_cast<char>(0x80 + i));
        const CString wide = FromStdString(byte);
        // Must hold before wide[0] is read below.
        ASSERT_EQ(wide.GetLength(), 1);
        EXPECT_EQ(wide[0], expected[i]) << i;
        EXPECT_EQ(ToStdString(wide), byte) << i;
    }
    EXPECT_EQ(ToStdString(L"€ä"), std::string("\x80\xE4"));
    EXPECT_EQ(ToStdString(CString(static_cast<wchar_t>(0x0100))), std::string("?"));
    // Byte 0x80 stands for €, so U+0080 has no byte of its own, unlike U+0081, which goes back to
    // 0x81 in the loop above.
    EXPECT_EQ(ToStdString(CString(static_cast<wchar_t>(0x0080))), std::string("?"));
    EXPECT_EQ(ToStdString(L"Ωx"), std::string("?x"));
}

TEST(UrlEncoding, Cases)
{
    for (const UrlEncodingCase& c : StrToHTTPCases())
        EXPECT_EQ(StrToHTTP(c.text), CString(c.expected)) << ToUTF8(c.text);
}

TEST(UrlEncoding, CharactersAboveLatin1AreWrittenAsTheirUtf8Bytes)
{
    // Up to U+00FF a character is escaped as the one byte of its value, so ä is %E4 and not
    // %C3%A4; € is U+20AC and takes its three UTF-8 bytes.
    EXPECT_EQ(StrToHTTP(L"ä"), CString(L"%E4"));
    EXPECT_EQ(StrToHTTP(L"€"), CString(L"%E2%82%AC"));
    EXPECT_EQ(StrToHTTP(L"a~b_c"), CString(L"a~b_c"));
    EXPECT_EQ(StrToHTTP(L"\n"), CString(L"%0A"));
}
