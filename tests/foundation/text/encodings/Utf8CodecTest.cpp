// The strict UTF-8 decoder: characters at every place against the runs of plain ASCII
// it reads eight bytes at a time, and each refused form, also behind such a run.
#include "foundation/text/encodings/Utf8Codec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
std::string Printable(const std::string& bytes)
{
    std::string shown;
    for (unsigned char byte : bytes)
    {
        char hex[5];
        std::snprintf(hex, sizeof hex, byte < 0x20 || byte >= 0x7F ? "\\x%02X" : "%c", byte);
        shown += hex;
    }
    return shown;
}

TEST(Utf8Codec, DecodesEveryCharacterWhereverItStands)
{
    const std::pair<std::string, std::wstring> cases[] = {
        {"", L""},
        {"abcdefg", L"abcdefg"},
        {"abcdefgh", L"abcdefgh"},
        {"abcdefghijklmnopq", L"abcdefghijklmnopq"},
        {"\xC3\xA4", L"ä"},
        {"abcdefg\xC3\xA4", L"abcdefgä"}, // across the end of the first eight
        {"abcdefgh\xC3\xA4ijklmnop", L"abcdefghäijklmnop"},
        {"abcdefghijklmno\xE2\x82\xAC", L"abcdefghijklmno€"},
        {"0123456789abcdef\xF0\x9D\x84\x9Ex", L"0123456789abcdef\U0001D11Ex"},
        {"M\xC3\xBCllgeb\xC3\xBChren \xC3\x9F\xC3\x84", L"Müllgebühren ßÄ"},
        {"\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF",
         L"\x7F\x80\x7FF\x800\xFFFF\U0010FFFF"},
    };
    for (const auto& [bytes, expected] : cases)
    {
        std::wstring text = L"a longer text that was there before";
        EXPECT_TRUE(DecodeUtf8(bytes, text)) << Printable(bytes);
        EXPECT_EQ(text, expected) << Printable(bytes);
    }
}

TEST(Utf8Codec, RefusesWhatIsNoUtf8AndLeavesTheTextEmpty)
{
    const std::string cases[] = {
        "\x80",
        "abcdefgh\x80",        // a stray continuation behind a run
        "abcdefghijk\xE2\x82", // cut at the end
        "\xC3",
        "\xC3x",
        "\xC0\xAF", // overlong
        "\xE0\x80\xAF",
        "\xF0\x80\x80\xAF",
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // beyond U+10FFFF
        "\xF5\x80\x80\x80",
        "abcdefgh\xFF",
        "\xE4", // Windows-1252
    };
    for (const std::string& bytes : cases)
    {
        std::wstring text = L"before";
        EXPECT_FALSE(DecodeUtf8(bytes, text)) << Printable(bytes);
        EXPECT_TRUE(text.empty()) << Printable(bytes);
    }
}
} // namespace

namespace
{
TEST(Utf8Codec, ValidLengthEndsWhereTheFirstRefusedOrCutSequenceBegins)
{
    const std::pair<std::string, size_t> cases[] = {
        {"", 0},
        {"abcdefghijklmnopq", 17},
        {"M\xC3\xBCllgeb\xC3\xBChren \xE2\x82\xAC \xF0\x9D\x84\x9E", 23},
        {"\x80", 0},
        {"abcdefgh\x80xyz", 8},
        {"abcdefghijk\xE2\x82", 11}, // cut at the end
        {"ab\xC3", 2},
        {"ab\xF0\x9D\x84", 2},
        {"\xC3\xA4\xC0\xAF", 2}, // overlong
        {"\xC3\xA4\xED\xA0\x80", 2}, // a surrogate
        {"\xC3\xA4\xF4\x90\x80\x80", 2},
        {"M\xFCll", 1}, // Windows-1252
    };
    for (const auto& [bytes, length] : cases)
    {
        EXPECT_EQ(ValidUtf8Length(bytes.data(), bytes.size()), length) << Printable(bytes);
        std::wstring text;
        EXPECT_EQ(DecodeUtf8(bytes, text), length == bytes.size()) << Printable(bytes);
    }
}
} // namespace
