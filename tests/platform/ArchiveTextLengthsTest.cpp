// Texts are converted in blocks of several characters; these tests walk every length
// around the block sizes with one special character at every position, so that each
// block boundary and each overlapping last block meets it.

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

namespace
{
// The bytes the archive rules give for a short wide text: a pair of units for a character
// beyond U+FFFF, one unit for any other, lone surrogates included.
Bytes ExpectedBytes(const CString& text)
{
    std::u16string units;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const auto ch = static_cast<char32_t>(text[i]);
        if (ch >= 0x10000)
        {
            units.push_back(static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF)));
        }
        else
            units.push_back(static_cast<char16_t>(ch));
    }
    Bytes bytes = {0xFF, 0xFE, 0xFF, static_cast<BYTE>(units.size())};
    for (char16_t unit : units)
    {
        bytes.push_back(static_cast<BYTE>(unit));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    return bytes;
}

// Texts of every length up to 40 with the character at each position among letters.
std::vector<CString> TextsWith(wchar_t special)
{
    std::vector<CString> texts;
    for (int length = 1; length <= 40; ++length)
    {
        for (int at = 0; at < length; ++at)
        {
            CString text;
            for (int i = 0; i < length; ++i)
                text += i == at ? special : static_cast<wchar_t>(L'a' + i % 26);
            texts.push_back(text);
        }
    }
    return texts;
}
} // namespace

TEST(ArchiveTextLengths, EveryLengthAndPositionWritesTheRulesBytesAndReadsBack)
{
    struct Case
    {
        const char* name;
        wchar_t special;
    };
    const Case cases[] = {
        {"letter", L'z'},
        {"umlaut", L'\u00E4'},
        {"last unit of the plane", L'\uFFFF'},
        {"beyond the plane", L'\U0001F600'},
        {"lone high surrogate", L'\xD800'},
        {"lone low surrogate", L'\xDFFF'},
    };
    for (const Case& c : cases)
    {
        for (const CString& text : TextsWith(c.special))
        {
            const Bytes bytes = StoreBytes([&](CArchive& ar) { ar << text; });
            ASSERT_EQ(bytes, ExpectedBytes(text)) << c.name << " in " << text.GetLength();
            LoadingArchive in(bytes);
            CString read(L"an earlier, longer text in the same variable");
            *in.ar >> read;
            ASSERT_EQ(read, text) << c.name << " in " << text.GetLength();
        }
    }
}

TEST(ArchiveTextLengths, ASurrogatePairAcrossEveryBlockBoundaryBecomesOneCharacter)
{
    for (int length = 2; length <= 40; ++length)
    {
        for (int at = 0; at + 1 < length; ++at)
        {
            Bytes bytes = {0xFF, 0xFE, 0xFF, static_cast<BYTE>(length)};
            for (int i = 0; i < length; ++i)
            {
                const char16_t unit = i == at ? u'\xD83D' : i == at + 1 ? u'\xDE00' : u'x';
                bytes.push_back(static_cast<BYTE>(unit));
                bytes.push_back(static_cast<BYTE>(unit >> 8));
            }
            LoadingArchive in(bytes);
            CString read;
            *in.ar >> read;
            const CString expected = CString(L'x', at) + CString(L"\U0001F600") + CString(L'x', length - at - 2);
            ASSERT_EQ(read, expected) << length << " " << at;
        }
    }
}
