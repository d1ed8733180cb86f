#include "foundation/text/casing/CaseConversion.h"
#include "foundation/text/casing/CaseConversionCases.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <utility>
#include <vector>

TEST(CaseConversion, ToUpperCases)
{
    for (const CaseMappingCase& c : ToUpperCases())
    {
        CString text = c.text;
        ToUpper(text);
        EXPECT_EQ(text, CString(c.expected)) << ToUTF8(c.text);
    }
}

TEST(CaseConversion, ToLowerCases)
{
    for (const CaseMappingCase& c : ToLowerCases())
    {
        CString text = c.text;
        ToLower(text);
        EXPECT_EQ(text, CString(c.expected)) << ToUTF8(c.text);
    }
}

TEST(CaseConversion, LowStringLeavesItsArgumentAlone)
{
    for (const CaseMappingCase& c : LowStringCases())
    {
        const CString text = c.text;
        EXPECT_EQ(LowString(text), CString(c.expected)) << ToUTF8(c.text);
        EXPECT_EQ(text, CString(c.text));
    }
}

TEST(CaseConversion, SharpSStaysAndTheLengthIsKept)
{
    CString text = L"grüßgott";
    ToUpper(text);
    EXPECT_EQ(text, CString(L"GRÜßGOTT"));
    EXPECT_EQ(text.GetLength(), 8);
}

TEST(CaseConversion, CopiesKeepTheirCase)
{
    const CString original = L"abc";
    CString copy = original;
    ToUpper(copy);
    EXPECT_EQ(original, CString(L"abc"));
    EXPECT_EQ(copy, CString(L"ABC"));
}

// The mapping must not depend on the process locale, which stays "C" in the program.
TEST(CaseConversion, MapsUmlautsWhateverTheProcessLocale)
{
    CString text = L"äöü";
    ToUpper(text);
    EXPECT_EQ(text, CString(L"ÄÖÜ"));
}

// The comparison in place must answer as a search in a ToUpper copy would.
TEST(CaseConversion, UpperCasedContainsAnswersAsTheUpperCasedCopyWould)
{
    struct Case
    {
        const wchar_t* text;
        const wchar_t* part;
        bool expected;
    };
    const Case cases[] = {
        {L"", L"", true},
        {L"abc", L"", true},
        {L"", L"A", false},
        {L"ab", L"ABC", false},
        {L"müllgebühren", L"MÜLLGEBÜHREN", true},
        {L"Müllgebühren", L"müllgebühren", false}, // the part is given upper-cased
        {L"Straße", L"STRAßE", true},
        {L"Straße", L"STRASSE", false},
        {L"Ärzte", L"ARZTE", false},
        {L"heizöl", L"ÖL", true},     // at the end
        {L"öl und gas", L"ÖL", true}, // at the start
        {L"aaaaab", L"AAAB", true},   // overlapping beginnings
        {L"abab abac", L"ABAC", true},
        {L"abab abad", L"ABAC", false},
        // "A" and "Ł" share a slot of the move table; the smaller move must win.
        {L"xA\u0141b", L"A\u0141B", true},
        {L"xa\u0142b", L"A\u0141B", true},
        {L"straßenbahn москва", L"МОСКВА", true},
        {L"\U00010428x", L"\U00010400X", true},
    };
    for (const Case& c : cases)
    {
        CString copy = c.text;
        ToUpper(copy);
        EXPECT_EQ(copy.Find(c.part) >= 0, c.expected) << ToUTF8(c.text) << " / " << ToUTF8(c.part);
        EXPECT_EQ(UpperCasedContains(c.text, std::wcslen(c.text), c.part, std::wcslen(c.part)), c.expected)
            << ToUTF8(c.text) << " / " << ToUTF8(c.part);
    }
}

// The characters a search for an upper-cased one must take are exactly those ToUpper
// turns into it.
TEST(CaseConversion, CharactersUpperCasedToAreExactlyThoseToUpperTurnsIntoIt)
{
    const std::pair<wchar_t, std::vector<wchar_t>> cases[] = {
        {L'A', {L'A', L'a'}},
        {L'I', {L'I', L'i', L'\u0131'}}, // the dotless i
        {L'S', {L'S', L's', L'\u017F'}}, // the long s
        {L'Ä', {L'Ä', L'ä'}},
        {L'ß', {L'ß'}},                  // no capital of its own
        {L'\u1E9E', {L'\u1E9E'}},        // the capital sharp s is none of the small one
        {L'\u0178', {L'\u0178', L'ÿ'}},
        {L'\u039C', {L'\u039C', L'µ', L'\u03BC'}},
        {L'a', {}},
        {L'1', {L'1'}},
        {L'\U00010400', {L'\U00010400', L'\U00010428'}},
    };
    for (const auto& [upper, expected] : cases)
    {
        std::vector<wchar_t> found = CharactersUpperCasedTo(upper);
        EXPECT_EQ(found, expected) << ToUTF8(CString(upper));
        for (wchar_t c : found)
        {
            CString one(c);
            ToUpper(one);
            EXPECT_EQ(one, CString(upper));
        }
    }
}
