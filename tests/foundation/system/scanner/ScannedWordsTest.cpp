/*
 * Checks the free functions that read words out of a text: comparing two texts, taking the word or
 * number behind a separator, and wrapping words to a width. For each function a loop runs a table
 * from ScannedWordsCases.h, and further tests pin single edge values. Every test builds its own
 * input, so none depends on another having run.
 */
#include "foundation/system/scanner/ScannedWords.h"
#include "ScannerTestSupport.h"
#include "foundation/system/scanner/ScannedWordsCases.h"

TEST(ScannedWords, EqualSyntaxCases)
{
    for (const EqualSyntaxCase& c : EqualSyntaxCases())
        EXPECT_EQ(EqualSyntax(CScanner(c.first), CScanner(c.second), c.ignoreCase), c.expected)
            << ToUTF8(c.description);
}

// The comparison starts at the beginning of both texts and leaves the callers' scanners alone.
TEST(ScannedWords, EqualSyntaxReadsCopiesFromTheStart)
{
    CScanner first(L"one two");
    CScanner second(L"ONE two");
    first.NextWord();
    EXPECT_TRUE(EqualSyntax(first, second, TRUE));
    EXPECT_FALSE(EqualSyntax(first, second, FALSE));
    // NextWord left the scanner behind "one", at 3, and the two comparisons must not move it.
    EXPECT_EQ(first.GetPos(), 3);
    EXPECT_EQ(CString(second), CString(L"ONE two"));
}

TEST(ScannedWords, EqualSyntaxIgnoresUmlautCaseWhenAsked)
{
    // ß has no one-letter capital here: it does not fold to SS, so the words differ even with case
    // ignored.
    EXPECT_FALSE(EqualSyntax(CScanner(L"Grüße"), CScanner(L"GRÜSSE"), TRUE));
    EXPECT_TRUE(EqualSyntax(CScanner(L"über Öl"), CScanner(L"ÜBER öl"), TRUE));
    EXPECT_FALSE(EqualSyntax(CScanner(L"über"), CScanner(L"ÜBER"), FALSE));
}

TEST(ScannedWords, WordBehindCases)
{
    for (const WordBehindCase& c : WordBehindCases())
        EXPECT_EQ(WordBehind(c.text, L";"), CString(c.expected)) << ToUTF8(c.text);
}

TEST(ScannedWords, WordBehindOtherSeparators)
{
    // A separator of two characters finds nothing although it stands in the text, so the result is
    // empty.
    EXPECT_EQ(WordBehind(L"a;;b", L";;"), CString());
    EXPECT_EQ(WordBehind(L"Nummer: 12", L":"), CString(L"12"));
    EXPECT_EQ(WordBehind(L"key = /* note */ value", L"="), CString(L"value"));
    EXPECT_EQ(WordBehind(L"key = // nothing", L"="), CString());
    EXPECT_EQ(WordBehind(L"Key value", L"key"), CString());
}

TEST(ScannedWords, IntBehindCases)
{
    for (const IntBehindCase& c : IntBehindCases())
        EXPECT_EQ(IntBehind(c.text, L";"), c.expected) << ToUTF8(c.text);
}

TEST(ScannedWords, IntBehindTakesLeadingDigitsOnly)
{
    // The minus sign is no digit, so reading stops before the 5 and yields 0.
    EXPECT_EQ(IntBehind(L"abc;-5", L";"), 0);
    EXPECT_EQ(IntBehind(L"abc;12kg", L";"), 12);
    EXPECT_EQ(IntBehind(L"abc;x12", L";"), 0);
    // A number too large for an int ends at 2147483647 instead of wrapping round.
    EXPECT_EQ(IntBehind(L"abc;99999999999999999999", L";"), 2147483647);
}

TEST(ScannedWords, ZeilenumbruchCases)
{
    for (const ZeilenumbruchCase& c : ZeilenumbruchCases())
        EXPECT_EQ(ZeilenumbruchStr(c.text, c.maxCol, L"\n"), CString(c.expected))
            << ToUTF8(c.text) << " " << c.maxCol;
}

// The word that opens a wrapped line is set off from the next word by a blank.
TEST(ScannedWords, ZeilenumbruchKeepsBlanksBehindTheFirstWordOfALine)
{
    // "aaa bbb" fills the 7 columns exactly; a blank and "ccc" would make it 11.
    EXPECT_EQ(ZeilenumbruchStr(L"aaa bbb ccc ddd", 7, L"\n"), CString(L"aaa bbb\nccc ddd"));
    EXPECT_EQ(ZeilenumbruchStr(L"aaa bbb ccc ddd eee", 7, L"\r\n"), CString(L"aaa bbb\r\nccc ddd\r\neee"));
}

TEST(ScannedWords, ZeilenumbruchEdges)
{
    EXPECT_EQ(ZeilenumbruchStr(L"a b c", 0, L"|"), CString(L"a|b|c"));
    EXPECT_EQ(ZeilenumbruchStr(L"a b c", -4, L"|"), CString(L"a|b|c"));
    EXPECT_EQ(ZeilenumbruchStr(L"one\n\ttwo  /* gone */ three", 40, L"\n"), CString(L"one two three"));
    // A word is not cut: "verylongword" has 12 characters against 5 columns and gets a line to
    // itself.
    EXPECT_EQ(ZeilenumbruchStr(L"ab verylongword cd", 5, L"\n"), CString(L"ab\nverylongword\ncd"));
}
