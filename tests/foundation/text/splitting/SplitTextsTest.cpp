/*
 * Checks the ways a text is taken apart: into an array of fields, by the position or content of
 * one field, at the first occurrence of a separator, and by a search that skips bracketed parts.
 * The array form removes quotes around a field and can also wrap at blanks, while the single-field
 * form keeps the quotes. Shared case tables cover the ordinary input, and the local tables cover
 * the borders.
 */
#include "foundation/text/splitting/SplitTexts.h"
#include "foundation/text/splitting/SplitTextCases.h"

#include "platform/Arrays.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Fills a new array for each call and copies it into a vector, which Google Test can compare and
// print as a whole.
std::vector<CString> Fields(const CString& text, char separator, int breakLength)
{
    CStringArray array;
    StringToStringArray(text, &array, separator, breakLength);
    std::vector<CString> fields;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        fields.push_back(array[i]);
    return fields;
}

using Texts = std::vector<CString>;
} // namespace

TEST(SplitTexts, StringToStringArrayLeavesTheArrayAloneForAnEmptyTextOrNoArray)
{
    CStringArray array;
    array.Add(L"alt");
    StringToStringArray(L"", &array, ',', 10);
    ASSERT_EQ(array.GetSize(), 1);
    EXPECT_EQ(array[0], CString(L"alt"));
    // Passing no array must simply return; reaching the next line is the check.
    StringToStringArray(L"a,b", nullptr, ',', 10);

    // The array still holds "alt" here, so a size of 2 instead of 3 shows that the old content
    // went first.
    StringToStringArray(L"a,b", &array, ',', 10);
    EXPECT_EQ(array.GetSize(), 2) << "emptied before filling";
}

TEST(SplitTexts, StringToStringArrayCases)
{
    for (const StringToStringArrayCase& c : StringToStringArrayCases())
        EXPECT_EQ(Fields(c.text, c.separator, c.breakLength), c.fields) << ToUTF8(c.description);
}

TEST(SplitTexts, StringToStringArrayEdgeCases)
{
    struct Case
    {
        const wchar_t* text;
        char separator;
        int breakLength;
        Texts fields;
    };
    // A separator at the end opens one more, empty field. Quotes are removed only when they begin
    // the field, so ab "cd" keeps them. With break length 2, "one" is already longer at its blank
    // and ends there, while "a" is not and runs on to "a b". Blanks inside quotes do not break.
    const Case cases[] = {
        {L"a,", ',', 10, {L"a", L""}},
        {L",", ',', 10, {L"", L""}},
        {L"\"ab\"cd,e", ',', 10, {L"abcd", L"e"}},
        {L"ab \"cd\"", ',', 10, {L"ab \"cd\""}},
        {L"one two three", ';', 2, {L"one", L"two", L"three"}},
        {L"a b", ';', 2, {L"a b"}},
        {L"a\tb", ';', 0, {L"a\tb"}},
        {L"\"a b\" c", ';', 2, {L"a b", L"c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fields(c.text, c.separator, c.breakLength), c.fields) << ToUTF8(c.text);
}

// The import reads quoted columns with two double quotes for one quote.
TEST(SplitTexts, StringToStringArrayReadsDoubledQuotesInsideQuotesAsOne)
{
    EXPECT_EQ(Fields(L"\"a\"\"b\",c", ',', 32000), (Texts{L"a\"b", L"c"}));
    // The first quote opens the field, the next two give one quote, and after x two more give
    // another before the last one closes it.
    EXPECT_EQ(Fields(L"\"\"\"x\"\"\";y", ';', 32000), (Texts{L"\"x\"", L"y"}));
    EXPECT_EQ(Fields(L"\"a;\"\"b\"\";c\";d", ';', 32000), (Texts{L"a;\"b\";c", L"d"}));
    // The first quote opens the field and the second closes it, so this is an empty field and not
    // a doubled quote.
    EXPECT_EQ(Fields(L"\"\",x", ',', 32000), (Texts{L"", L"x"}));
    EXPECT_EQ(Fields(L"a\"\"b,c", ',', 32000), (Texts{L"a\"\"b", L"c"})) << "outside quotes nothing pairs";
}

TEST(SplitTexts, SeparatorIsOneAsciiCharacter)
{
    // Widening the char 0xA7 can give U+00A7, or U+FFA7 when its sign is extended to 16 bits.
    // Neither may separate, as the value lies outside ASCII.
    EXPECT_EQ(Fields(L"a\u00A7b", static_cast<char>(0xA7), 32000), (Texts{L"a\u00A7b"}));
    EXPECT_EQ(Fields(L"a\uFFA7b", static_cast<char>(0xA7), 32000), (Texts{L"a\uFFA7b"}));
    // A zero separator splits nothing, so the whole text is one field.
    EXPECT_EQ(Fields(L"a;b", '\0', 32000), (Texts{L"a;b"}));
    // 0x7F is the last ASCII code and still separates. The literal is written in two parts because
    // "b" would otherwise be read as another hexadecimal digit.
    EXPECT_EQ(Fields(L"a\x7f" L"b", '\x7f', 32000), (Texts{L"a", L"b"}));
    EXPECT_EQ(GetSeparatedField(1, L"a\u00A7b", static_cast<char>(0xA7)), CString(L""));
    EXPECT_EQ(FindSeparatorPos(static_cast<char>(0xA7), L"\u00A7a\u00A7b", 1), 0);
}

// A field grows up to the break length and ends at the next blank behind it.
TEST(SplitTexts, StringToStringArrayWrapsAtTheBreakLengthsTheCallersPass)
{
    const int indent = 4;
    for (int breakLength : {32000, 8192, 255, 80 - indent})
    {
        // A field of exactly the break length does not end at the blank, but one character more
        // does: for 76, 76 x and " y" stay together, while 77 x are split from "y".
        CString atLimit(L'x', breakLength);
        EXPECT_EQ(Fields(atLimit + L" y", ';', breakLength), (Texts{atLimit + L" y"})) << breakLength;
        CString overLimit(L'x', breakLength + 1);
        EXPECT_EQ(Fields(overLimit + L" y", ';', breakLength), (Texts{overLimit, L"y"})) << breakLength;
        EXPECT_EQ(Fields(overLimit + L"z y", ';', breakLength), (Texts{overLimit + L"z", L"y"})) << breakLength;
    }
    CString paragraph;
    for (int i = 0; i < 2000; ++i)
        paragraph += L"Wort ";
    // The paragraph has 2000 times 5, or 10000, characters and so never reaches the limit.
    EXPECT_EQ(Fields(paragraph, ';', 32000).size(), 1u) << "32000 does not wrap";
}

TEST(SplitTexts, FindSeparatorPos)
{
    // Positions count from 1 and separators from 0: in ";a;b;" they stand at 1, 3 and 5. The
    // result 0 means that there is none, and a negative number is taken as the first.
    EXPECT_EQ(FindSeparatorPos(';', L";a;b;", 1), 3);
    EXPECT_EQ(FindSeparatorPos(';', L";a;b;", 2), 5);
    EXPECT_EQ(FindSeparatorPos(';', L";a;b;", 3), 0);
    EXPECT_EQ(FindSeparatorPos(';', L";a;b;", 0), 1);
    EXPECT_EQ(FindSeparatorPos(';', L";a;b;", -1), 1);
    EXPECT_EQ(FindSeparatorPos(';', L";\"a;b\";c", 1), 7) << "separators between quotes do not count";
    EXPECT_EQ(FindSeparatorPos(';', L";\"a;b;c", 1), 0) << "unclosed quote";
}

TEST(SplitTexts, GetSeparatedFieldKeepsTheQuotesOfItsField)
{
    struct Case
    {
        int index;
        const wchar_t* text;
        const wchar_t* field;
    };
    // An index past the last field gives the same empty text as a field that is empty, so the
    // result alone cannot tell them apart.
    const Case cases[] = {
        {1, L"a;b;c", L"b"},
        {0, L"a;b;c", L"a"},
        {2, L"a;b;c", L"c"},
        {3, L"a;b;c", L""},
        {1, L"x;\"y;z\";w", L"\"y;z\""},
        {2, L"x;\"y;z\";w", L"w"},
        {0, L"", L""},
        {1, L"a;;c", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSeparatedField(c.index, c.text, ';'), CString(c.field)) << c.index << " " << ToUTF8(c.text);
}

TEST(SplitTexts, SplitAtTheFirstOccurrence)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* separator;
        bool found;
        const wchar_t* left;
        const wchar_t* right;
    };
    // Without a match both outputs keep their old values. An empty separator is found at the very
    // start, which leaves the left part empty.
    const Case cases[] = {
        {L"1 Das ist rechts", L" ", true, L"1", L"Das ist rechts"},
        {L"a::b", L"::", true, L"a", L"b"},
        {L"a::b::c", L"::", true, L"a", L"b::c"},
        {L"ab", L"::", false, L"links", L"rechts"},
        {L"", L"::", false, L"links", L"rechts"},
        {L"abc", L"", true, L"", L"abc"},
    };
    for (const Case& c : cases)
    {
        // These starting values show whether Split wrote to its outputs or left them alone.
        CString left = L"links";
        CString right = L"rechts";
        EXPECT_EQ(Split(c.text, left, right, c.separator), c.found) << ToUTF8(c.text);
        EXPECT_EQ(left, CString(c.left)) << ToUTF8(c.text);
        EXPECT_EQ(right, CString(c.right)) << ToUTF8(c.text);
    }
}

TEST(SplitTexts, FindOutsideBracketsCases)
{
    for (const FindOutsideBracketsCase& c : FindCases())
        EXPECT_EQ(FindOutsideBrackets(c.search, c.text, L"()", c.start), c.expected)
            << ToUTF8(c.search) << " in " << ToUTF8(c.text) << " from " << c.start;
}

TEST(SplitTexts, FindOutsideBracketsEdgeCases)
{
    // The match begun at the first "a" fails at the second, and the search must then start again
    // from there.
    EXPECT_EQ(FindOutsideBrackets(L"ab", L"aab", L"()"), 1);
    // The text on the two sides of a bracketed part is not joined into a match.
    EXPECT_EQ(FindOutsideBrackets(L"ab", L"a(x)b", L"()"), -1);
    EXPECT_EQ(FindOutsideBrackets(L"a(b", L"a(b", L"()"), -1) << "an opening bracket is never part of a match";
    EXPECT_EQ(FindOutsideBrackets(L"", L"abc", L"()"), -1);
    EXPECT_EQ(FindOutsideBrackets(L"abc", L"", L"()"), -1);
    // Starting at 1 passes over the free "abc", and the other one lies in brackets.
    EXPECT_EQ(FindOutsideBrackets(L"abc", L"abc (abc)", L"()", 1), -1);
    EXPECT_EQ(FindOutsideBrackets(L"abc", L"abc abc", L"()", 100), -1);
}
