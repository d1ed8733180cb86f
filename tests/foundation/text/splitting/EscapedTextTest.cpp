#include "foundation/text/splitting/EscapedText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
struct EscapeCase
{
    const wchar_t* text;
    const wchar_t* escaped;
    const wchar_t* readBack; // null: reads back as the text itself
};

// Project files hold the escaped form, so every case fixes a byte sequence on disk.
const EscapeCase kEscapeCases[] = {
    {L"", L"", nullptr},
    {L"Größe", L"Gr&#246;&#223;e", nullptr},
    {L"<x>", L"&#60;x&#62;", nullptr},
    {L"a#b", L"a#35;b", nullptr},
    {L"€ 5", L"&euro; 5", nullptr},
    {L"x\"y\"", L"x&#34;y&#34;", nullptr},
    {L"50% & mehr", L"50% &#38; mehr", nullptr},
    {L"~", L"&#38;sim;", nullptr},
    {L"&sim;", L"&#38;sim;", L"~"},
    {L"C:\\Temp", L"C:\\\\Temp", nullptr},
    {L"\\n", L"\\\\n", nullptr},
    {L"a\r\nb", L"a\\nb", nullptr},
    {L"a\nb", L"a\\nb", L"a\r\nb"},
    {L"a\rb", L"a\\nb", L"a\r\nb"},
    {L" a ", L"#20;a#20;", nullptr},
    {L" ", L"#20;", nullptr},
    {L"  ", L"#20;#20;", nullptr},
    {L"a  b", L"a#20;#20;b", nullptr},
    {L"a   b", L"a#20;#20; b", nullptr},
    {L"a\tb", L"a b", L"a b"},
    // A control character at an end becomes a blank that is marked as any edge blank.
    {L"\ta", L"#20;a", L" a"},
    {L"a\x01", L"a#20;", L"a "},
    {L"\x1F\x01", L"#20;#20;", L"  "},
    {L"#20;", L"#35;20;", nullptr},
    {L"&#228;", L"&#38;#35;228;", nullptr},
    // Every step in one text: blanks at both ends, a tab, both tilde forms, a literal
    // marker, a backslash before "n" and an entity with a name.
    {L"  a\tb~&sim;#20;\\n€  ", L"#20; a b&#38;sim;&#38;sim;#35;20;\\\\n&euro; #20;", L"  a b~~#20;\\n€  "},
};

TEST(EscapedText, EscapesAndReadsBackEveryCase)
{
    for (const EscapeCase& c : kEscapeCases)
    {
        CString escaped = EscapeText(c.text);
        EXPECT_EQ(escaped, CString(c.escaped)) << ToUTF8(c.text);
        CString expected = c.readBack != nullptr ? c.readBack : c.text;
        EXPECT_EQ(UnescapeText(escaped), expected) << ToUTF8(c.text);
    }
}

TEST(EscapedText, EscapedFormIsOneLineWithoutControlCharacters)
{
    CString text;
    for (wchar_t ch = 1; ch < 0x80; ++ch)
        text += ch;
    text += L"äöüÄÖÜß€µ";
    CString escaped = EscapeText(text);
    for (int i = 0; i < escaped.GetLength(); ++i)
    {
        EXPECT_GE(escaped[i], L' ') << i;
        EXPECT_EQ(CString(L"<>\"~").Find(escaped[i]), -1) << i;
    }
}

TEST(EscapedText, UnescapeLeavesUnknownBackslashesAlone)
{
    EXPECT_EQ(UnescapeText(L"a\\xb"), CString(L"a\\xb"));
    EXPECT_EQ(UnescapeText(L"ab\\"), CString(L"ab\\"));
    EXPECT_EQ(UnescapeText(L"\\\\\\"), CString(L"\\\\"));
}

TEST(EscapedText, UnescapeReadsEveryEntityOfTheTable)
{
    for (const EscapePair& pair : EscapePairTable())
        EXPECT_EQ(UnescapeText(pair.replacement), CString(pair.character)) << ToUTF8(pair.replacement);
    EXPECT_EQ(UnescapeText(L"&sim;"), CString(L"~"));
}

// escape_table.txt was typed by hand from the stored format's pair table: one row per
// line, "U+" and the character's code point in four hexadecimal digits, a tab, the
// replacement, a line feed.
TEST(EscapedText, PairTableMatchesTheGoldenTable)
{
    std::ifstream file(ORVA_TEST_DATA "/text/escape_table.txt", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    std::stringstream golden;
    golden << file.rdbuf();

    CString table;
    for (const EscapePair& pair : EscapePairTable())
        table.AppendFormat(L"U+%04X\t%s\n", static_cast<unsigned>(pair.character), pair.replacement);
    EXPECT_EQ(EscapePairTable().size(), 52u);
    EXPECT_EQ(ToUTF8(table), golden.str());
}
} // namespace
