/*
 * Checks how free text is made into names. ReplaceUmlauts folds the letters of a fixed table,
 * BezeichnerStr also turns separators and control characters into underscores, and
 * BezeichnerStrLen upper-cases the result and fits it to a length. The character list and the
 * table are pinned in their order. PtrKeyStr stands apart and writes an address as hex digits.
 */
#include "foundation/text/html/IdentifierTexts.h"
#include "foundation/text/html/HtmlTextCases.h"

#include <gtest/gtest.h>

#include <cwchar>

TEST(IdentifierTexts, SeparatorCharactersInTheirOrder)
{
    EXPECT_STREQ(IdentifierSeparatorCharacters(), L" .,()&%:\\\t-+*/?\"'{[]}!$");
    EXPECT_EQ(std::wcslen(IdentifierSeparatorCharacters()), 23u);
}

TEST(IdentifierTexts, UmlautTableInItsOrder)
{
    struct Row
    {
        unsigned codePoint;
        const wchar_t* replacement;
    };
    // The seven German letters become two letters each and the others just lose their accent, so
    // folding can lengthen a text.
    const Row rows[] = {
        {0xE4, L"ae"}, {0xF6, L"oe"}, {0xFC, L"ue"}, {0xDF, L"ss"}, {0xC4, L"Ae"}, {0xD6, L"Oe"}, {0xDC, L"Ue"},
        {0xE2, L"a"},  {0xEA, L"e"},  {0xEE, L"i"},  {0xF4, L"o"},  {0xFB, L"u"},  {0xE9, L"e"},  {0xE8, L"e"},
        {0xE0, L"a"},  {0xF9, L"u"},  {0xE7, L"c"},  {0xC2, L"A"},  {0xCA, L"E"},  {0xCE, L"I"},  {0xD4, L"O"},
        {0xDB, L"U"},  {0xC9, L"E"},  {0xC8, L"E"},  {0xC0, L"A"},  {0xD9, L"U"},  {0xC7, L"C"},
    };
    // Stops the test on a different size, because the loop indexes the table by the rows here and
    // would run past the end of a shorter one.
    ASSERT_EQ(UmlautTable().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        EXPECT_EQ(static_cast<unsigned>(UmlautTable()[i].character), rows[i].codePoint) << i;
        EXPECT_STREQ(UmlautTable()[i].replacement, rows[i].replacement) << i;
    }
}

TEST(IdentifierTexts, ReplaceUmlautsFoldsOnlyTheTable)
{
    EXPECT_EQ(ReplaceUmlauts(L"Çà ë"), CString(L"Ca ë"));
    EXPECT_EQ(ReplaceUmlauts(L"Größe"), CString(L"Groesse"));
    EXPECT_EQ(ReplaceUmlauts(L"ïñ€"), CString(L"ïñ€"));
    EXPECT_EQ(ReplaceUmlauts(L""), CString(L""));
}

TEST(IdentifierTexts, BezeichnerStrCases)
{
    for (const TextConversionCase& c : BezeichnerStrCases())
        EXPECT_EQ(BezeichnerStr(c.input), CString(c.expected)) << ToUTF8(c.input);
}

TEST(IdentifierTexts, BezeichnerStrReplacesEverySeparatorCharacter)
{
    EXPECT_EQ(BezeichnerStr(L" .,()&%:\\\t-+*/?\"'{[]}!$"), CString(L'_', 23));
    EXPECT_EQ(BezeichnerStr(L"Rechnung 2024/Ä"), CString(L"Rechnung_2024_Ae"));
    EXPECT_EQ(BezeichnerStr(L"a_b;c#d"), CString(L"a_b;c#d"));
}

TEST(IdentifierTexts, BezeichnerStrReplacesControlCharactersSoNoNameIsCutOrHidesEscapes)
{
    // The literal with \x7f is split because a hex escape takes in every hex digit that follows,
    // and b is one. The last row shows the upper limit: \x7f is replaced, \x80 is kept.
    const struct
    {
        // A CString rather than a pointer, so that a row can hold a null character: the first is
        // built with its length of 8, as it would otherwise end after "vor".
        CString input;
        CString expected;
    } cases[] = {
        {CString(L"vor\0nach", 8), L"vor_nach"},
        {L"\x1b[31m", L"__31m"},
        {L"a\x7f" L"b", L"a_b"},
        {L"Klingel\a", L"Klingel_"},
        {L"Zeile\r\nzwei", L"Zeile__zwei"},
        {CString(L'\x1f', 1), L"_"},
        {L"~#;\x80", L"~#;\x80"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(BezeichnerStr(c.input), c.expected) << ToUTF8(c.expected);
        // A null must become an underscore and not shorten the name, so the length is compared as
        // well.
        EXPECT_EQ(BezeichnerStr(c.input).GetLength(), c.expected.GetLength()) << ToUTF8(c.expected);
    }
}

TEST(IdentifierTexts, BezeichnerStrLenUpperCasesAndFitsTheLength)
{
    // Folding comes before fitting: the five letters become GROESSE, seven characters, so length 8
    // adds one blank and length 3 cuts to GRO.
    EXPECT_EQ(BezeichnerStrLen(L"Größe", 8), CString(L"GROESSE "));
    EXPECT_EQ(BezeichnerStrLen(L"Größe", 3), CString(L"GRO"));
    EXPECT_EQ(BezeichnerStrLen(L"Größe", 7), CString(L"GROESSE"));
    EXPECT_EQ(BezeichnerStrLen(L"ë x", 4), CString(L"Ë_X ")) << "umlauts outside the table are upper-cased";
    EXPECT_EQ(BezeichnerStrLen(L"abc", 0), CString(L""));
    EXPECT_EQ(BezeichnerStrLen(L"", 255).GetLength(), 255);
}

TEST(IdentifierTexts, PtrKeyStrIsTwelveUpperCaseHexDigitsAtLeast)
{
    EXPECT_EQ(PtrKeyStr(reinterpret_cast<const void*>(std::uintptr_t{0xABCDEF})), CString(L"000000ABCDEF"));
    EXPECT_EQ(PtrKeyStr(nullptr), CString(L"000000000000"));
    // Twelve digits are a minimum; a longer address keeps all sixteen, so its upper part is not
    // lost from the key.
    EXPECT_EQ(PtrKeyStr(reinterpret_cast<const void*>(std::uintptr_t{0x7FFF12345678ABCD})),
              CString(L"7FFF12345678ABCD"));
    int a = 0;
    int b = 0;
    EXPECT_NE(PtrKeyStr(&a), PtrKeyStr(&b));
}
