/*
 * Pins down the text class: cutting and searching, changes in place, comparison, formatting, and
 * conversion to and from UTF-8 and UTF-16. Many cases sit at a boundary, such as an index beyond
 * the end, an empty pattern, a null pointer or an embedded zero. Tests that change one text
 * repeatedly depend on the order of their lines.
 */
#include "platform/CString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

TEST(CString, PiecesAndSearchesAtTheirBounds)
{
    // Positions run from H at 0 to t at 9, with W at 6. Cutting clamps its arguments instead of
    // failing: Mid(-3, 2) starts at 0 and still takes two characters, and Mid(8, 10) takes the two
    // that remain.
    const CString s(L"Hallo Welt");
    EXPECT_EQ(s.Left(5), CString(L"Hallo"));
    EXPECT_EQ(s.Left(-1), CString());
    EXPECT_EQ(s.Left(99), s);
    EXPECT_EQ(s.Mid(6), CString(L"Welt"));
    EXPECT_EQ(s.Mid(-3, 2), CString(L"Ha"));
    EXPECT_EQ(s.Mid(8, 10), CString(L"lt"));
    EXPECT_EQ(s.Mid(20), CString());
    EXPECT_EQ(s.Right(4), CString(L"Welt"));
    EXPECT_EQ(s.Find(L'l'), 2);
    EXPECT_EQ(s.Find(L'l', 4), 8);
    EXPECT_EQ(s.Find(L"Welt"), 6);
    EXPECT_EQ(s.Find(L"Welt", 7), -1);
    EXPECT_EQ(s.Find(L'x', 99), -1);
    EXPECT_EQ(s.ReverseFind(L'l'), 8);
    // The earliest match in the text counts, not the order of the set: W at 6 comes before t at 9.
    EXPECT_EQ(s.FindOneOf(L"tW"), 6);
    EXPECT_EQ(s.GetAt(99), L'\0');
    EXPECT_EQ(s.SpanIncluding(L"Hal"), CString(L"Hall"));
    EXPECT_EQ(s.SpanExcluding(L" "), CString(L"Hallo"));
}

TEST(CString, ChangesAnswerTheirCounts)
{
    CString s(L"a-b-c");
    EXPECT_EQ(s.Replace(L'-', L'+'), 2);
    EXPECT_EQ(s, CString(L"a+b+c"));
    EXPECT_EQ(s.Replace(L"+", L"::"), 2);
    EXPECT_EQ(s, CString(L"a::b::c"));
    // An empty pattern matches nothing, so the text stays as it is.
    EXPECT_EQ(s.Replace(L"", L"x"), 0);
    EXPECT_EQ(s.Remove(L':'), 4);
    // Insert and Delete answer the new length, while Replace and Remove answer how many places
    // changed. Removing four colons left "abc", and two more characters make 5.
    EXPECT_EQ(s.Insert(1, L"XY"), 5);
    EXPECT_EQ(s, CString(L"aXYbc"));
    EXPECT_EQ(s.Delete(1, 99), 1);
    // A position beyond the end appends.
    EXPECT_EQ(s.Insert(99, L'z'), 2);
    EXPECT_EQ(s, CString(L"az"));

    CString t(L"  \tgrüß  ");
    // Trimming changes its own object, so each check works on a copy of t.
    EXPECT_EQ(CString(t).Trim(), CString(L"grüß"));
    EXPECT_EQ(CString(t).TrimLeft(), CString(L"grüß  "));
    EXPECT_EQ(CString(L"xxaxx").Trim(L'x'), CString(L"a"));
    EXPECT_EQ(CString(L"äöü").MakeUpper(), CString(L"ÄÖÜ"));
    EXPECT_EQ(CString(L"abc").MakeReverse(), CString(L"cba"));
}

TEST(CString, CompareNoCaseFoldsOnlyAtoZ)
{
    EXPECT_EQ(CString(L"ABC").CompareNoCase(L"abc"), 0);
    // Umlauts stay distinct here, although MakeUpper does convert them.
    EXPECT_NE(CString(L"Ä").CompareNoCase(L"ä"), 0);
    EXPECT_LT(CString(L"a").Compare(L"b"), 0);
    EXPECT_GT(CString(L"b").Compare(L"a"), 0);
}

TEST(CString, EqualityWithATextAgreesWithCompare)
{
    // The explicit length 3 keeps the zero inside the text; a plain pointer to the same characters
    // ends at the zero and compares as "a".
    const CString withZero(std::wstring(L"a\0b", 3));
    const struct
    {
        CString text;
        const wchar_t* other;
    } cases[] = {
        {CString(L"."), L"."},   {CString(L"."), L""},    {CString(), L""},         {CString(), L"."},
        {CString(L"ab"), L"a"},  {CString(L"a"), L"ab"},  {CString(L"ab"), L"ac"},  {withZero, L"a"},
        {withZero, L"a\0b"},    {CString(), nullptr},    {CString(L"a"), nullptr}, {CString(L"Müll"), L"Müll"},
    };
    for (const auto& c : cases)
    {
        // Compare supplies the expected answer, so the operators are held to agree with it in both
        // operand orders, null pointers included.
        const bool expected = c.text.Compare(c.other) == 0;
        EXPECT_EQ(c.text == c.other, expected) << ToUTF8(c.text) << " " << (c.other != nullptr ? ToUTF8(c.other) : "null");
        EXPECT_EQ(c.other == c.text, expected);
        EXPECT_EQ(c.text != c.other, !expected);
    }
}

TEST(CString, TokenizeSkipsSeparatorsAndEndsWithMinusOne)
{
    CString s(L";a;;b;");
    int pos = 0;
    EXPECT_EQ(s.Tokenize(L";", pos), CString(L"a"));
    EXPECT_EQ(s.Tokenize(L";", pos), CString(L"b"));
    // An empty result comes with the position set to -1, which is what tells a caller's loop to
    // stop.
    EXPECT_EQ(s.Tokenize(L";", pos), CString());
    EXPECT_EQ(pos, -1);
}

TEST(CString, FormatKnowsThePlatformForms)
{
    struct Case
    {
        CString expected;
        CString actual;
    };
    auto f = [](const wchar_t* pattern, auto... args)
    {
        CString s;
        s.Format(pattern, args...);
        return s;
    };
    // Here %s takes wide text and %S narrow UTF-8 text, whereas standard wide formatting reads %s
    // as narrow. %I64d is the platform's own form for 64-bit numbers.
    const Case cases[] = {
        {L"Wert: abc", f(L"Wert: %s", L"abc")},
        {L"narrow ä", f(L"narrow %S", "ä")},
        {L"-5|   7|007", f(L"%d|%4d|%03d", -5, 7, 7)},
        {L"4294967295", f(L"%u", 0xFFFFFFFFu)},
        {L"ff FF", f(L"%x %X", 255, 255)},
        {L"00000000ABCD", f(L"%012llX", 0xABCDull)},
        {L"-123456", f(L"%ld", static_cast<LONG>(-123456))},
        {L"1.500000 0.1234567891", f(L"%f %.10f", 1.5, 0.12345678912)},
        {L"0.5 1e+20", f(L"%g %g", 0.5, 1e20)},
        {L"x|%", f(L"%c|%%", L'x')},
        {L"[ab   ]", f(L"[%-5s]", L"ab")},
        {L"9000000000", f(L"%I64d", 9000000000ll)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    CString s(L"a");
    s.AppendFormat(L"%d", 1);
    EXPECT_EQ(s, CString(L"a1"));
}

TEST(CString, BufferAccessTakesTheLengthUpToTheZero)
{
    CString s(L"abc");
    wchar_t* p = s.GetBuffer(10);
    // This overwrites the terminating zero, so a new one has to follow: ReleaseBuffer without a
    // length searches for it.
    p[3] = L'd';
    p[4] = 0;
    s.ReleaseBuffer();
    EXPECT_EQ(s, CString(L"abcd"));
    p = s.GetBuffer(0);
    // An explicit length cuts the text there, without looking for a zero.
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, CString(L"ab"));
}

TEST(CString, BorderConversionsKeepEveryCharacter)
{
    const CString text(L"Grüße € \U0001F600");
    EXPECT_EQ(FromUTF8(ToUTF8(text)), text);
    // The text has 9 characters, and the one beyond U+FFFF takes two units, which makes 10.
    EXPECT_EQ(ToUTF16(text).size(), static_cast<size_t>(text.GetLength() + 1));
    EXPECT_EQ(FromUTF16(ToUTF16(text)), text);
    // An invalid UTF-8 byte stands for its Latin-1 character.
    EXPECT_EQ(FromUTF8(std::string("a\xE4z")), CString(L"aäz"));
    // Narrow text is UTF-8, so the umlaut takes two bytes.
    EXPECT_EQ(CStringA(CString(L"ä")).GetLength(), 2);
    EXPECT_EQ(CString(CStringA("\xC3\xA4")), CString(L"ä"));
}

TEST(CString, AsciiAndOtherCharactersMixedConvertAndFoldCharacterByCharacter)
{
    struct Case
    {
        const char* utf8;
        const wchar_t* text;
    };
    // Octal escapes stand where a letter such as b or e follows, because a hexadecimal escape
    // would swallow it as another digit. For the same reason "bc" is spelled \x62\x63.
    const Case cases[] = {{"", L""},
                          {"Akten/Scan 1.pdf", L"Akten/Scan 1.pdf"},
                          {"Akten/\303\234bersicht", L"Akten/Übersicht"},
                          {"\xC3\xA4\x62\x63", L"äbc"},
                          {"Stra\303\237e \xE2\x82\xAC 5", L"Straße € 5"},
                          {"/tmp/\xF0\x9F\x98\x80/x", L"/tmp/\U0001F600/x"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(FromUTF8(std::string(c.utf8)), CString(c.text)) << c.utf8;
        EXPECT_EQ(ToUTF8(CString(c.text)), std::string(c.utf8)) << c.utf8;
    }
    // Invalid bytes behind a run of ASCII stand for their Latin-1 characters.
    EXPECT_EQ(FromUTF8(std::string("scan\xFF\xFE.pdf")), CString(L"scan\u00FF\u00FE.pdf"));

    // The ß stays, since changing case works character by character and keeps the length.
    EXPECT_EQ(CString(L"straße Äpfel 12 über").MakeUpper(), CString(L"STRAßE ÄPFEL 12 ÜBER"));
    // The characters @ [ ` { lie directly beside the ASCII letter ranges, so a range one too wide
    // would alter them.
    EXPECT_EQ(CString(L"STRAßE ÄPFEL 12 @[`{ ÜBER").MakeLower(), CString(L"straße äpfel 12 @[`{ über"));
    EXPECT_EQ(CString(L"az@[`{").MakeUpper(), CString(L"AZ@[`{"));
}

TEST(CString, PairsOfTextsOrderByTheirCharacters)
{
    // Texts built at different addresses, so a pointer order would differ.
    std::vector<std::pair<CString, int>> pairs = {{CString(L"b"), 1}, {CString(L"a"), 2}, {CString(L"c"), 0}};
    // Pairs compare their texts first; ordering by the numbers would give c, b, a instead.
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(pairs[0].first, CString(L"a"));
    EXPECT_EQ(pairs[1].first, CString(L"b"));
    EXPECT_EQ(pairs[2].first, CString(L"c"));
}
