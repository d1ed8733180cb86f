// A word looked for in a text's bytes is found exactly where UpperCasedContains finds it
// in the decoded text: every piece of a set of texts, in UTF-8 and in Windows-1252, also
// with the bytes cut inside a character at either end, and the same bytes read both ways.
#include "foundation/text/casing/WordInBytes.h"

#include "foundation/text/casing/CaseConversion.h"
#include "foundation/text/encodings/Utf8Codec.h"
#include "foundation/text/encodings/Windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const wchar_t* const Texts[] = {
    L"Müllgebühren für die Straße",
    L"ıch ſie GROẞE µm μm ÿŸ € ǅ",
    L"Grundſteuerbeſcheid Hundesteuer",
    L"abcabcabd aaaab",
    L"ÄäÖöÜüß ÀàÉé",
    L"x\U0001D11Ey \U00010428\U00010400",
    L"ⱥȺ ſS ıI",
};

bool InDecoded(const std::wstring& text, const CString& word)
{
    return UpperCasedContains(text.c_str(), text.size(), word.GetString(), static_cast<size_t>(word.GetLength()));
}

// Every piece of one to five characters of every text, upper-cased, and each with its
// last character changed to one after it.
std::vector<CString> Words()
{
    std::vector<CString> words = {CString()};
    for (const wchar_t* text : Texts)
    {
        CString upper = text;
        ToUpper(upper);
        for (int start = 0; start < upper.GetLength(); ++start)
            for (int length = 1; length <= 5 && start + length <= upper.GetLength(); ++length)
            {
                CString word = upper.Mid(start, length);
                words.push_back(word);
                word.SetAt(length - 1, static_cast<wchar_t>(word[length - 1] + 1));
                words.push_back(word);
            }
    }
    return words;
}

TEST(WordInBytes, FindsAWordInUtf8ExactlyWhereTheDecodedTextHoldsIt)
{
    for (const CString& word : Words())
    {
        const WordInBytes pattern(word);
        for (const wchar_t* text : Texts)
        {
            const std::string bytes = EncodeUtf8(text);
            // Cut after the first byte and before the last: the cut characters hold no word.
            for (size_t cut = 0; cut < 2; ++cut)
            {
                const std::string piece = bytes.substr(cut, bytes.size() - 2 * cut);
                std::wstring whole;
                size_t from = 0;
                while (from < piece.size() && (static_cast<unsigned char>(piece[from]) & 0xC0) == 0x80)
                    ++from;
                const size_t to = from + ValidUtf8Length(piece.data() + from, piece.size() - from);
                ASSERT_TRUE(DecodeUtf8(piece.substr(from, to - from), whole));
                std::wstring asWindows1252;
                for (unsigned char byte : piece)
                    asWindows1252 += Windows1252ToWide(byte);
                const WordInBytes::Found both = pattern.In(piece.data(), piece.size(), true, true);
                EXPECT_EQ(both.Utf8, InDecoded(whole, word))
                    << ToUTF8(CString(text)) << " / " << ToUTF8(word) << " cut " << cut;
                EXPECT_EQ(both.Windows1252, InDecoded(asWindows1252, word))
                    << ToUTF8(CString(text)) << " / " << ToUTF8(word) << " cut " << cut;
                const WordInBytes::Found utf8 = pattern.In(piece.data(), piece.size(), true, false);
                EXPECT_EQ(utf8.Utf8, both.Utf8);
                EXPECT_FALSE(utf8.Windows1252);
            }
        }
    }
}

TEST(WordInBytes, FindsAWordInWindows1252ExactlyWhereTheDecodedTextHoldsIt)
{
    for (const CString& word : Words())
    {
        const WordInBytes pattern(word);
        for (const wchar_t* text : Texts)
        {
            std::string bytes;
            std::wstring decoded;
            for (const wchar_t* p = text; *p != 0; ++p)
            {
                bytes += WideToWindows1252(*p);
                decoded += Windows1252ToWide(static_cast<unsigned char>(bytes.back()));
            }
            const WordInBytes::Found found = pattern.In(bytes.data(), bytes.size(), false, true);
            EXPECT_EQ(found.Windows1252, InDecoded(decoded, word)) << ToUTF8(CString(text)) << " / " << ToUTF8(word);
            EXPECT_FALSE(found.Utf8);
        }
    }
}

TEST(WordInBytes, TheLongestOccurrenceCoversEveryFormOfEveryCharacter)
{
    const std::pair<const wchar_t*, size_t> cases[] = {
        {L"", 0},
        {L"AB", 2},
        {L"I", 2},  // the dotless i has two bytes
        {L"ÄÖ", 4},
        {L"€", 3},
        {L"\U0001D11E", 4},
    };
    for (const auto& [word, longest] : cases)
        EXPECT_EQ(WordInBytes(word).LongestOccurrence(), longest) << ToUTF8(CString(word));
}
} // namespace
