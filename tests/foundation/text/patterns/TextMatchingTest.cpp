/*
 * Checks wildcard matching against a case table, the prefix and substring tests with and without
 * regard to case, and the joining helpers that add nothing to an empty text.
 */
#include "foundation/text/patterns/TextFormattingCases.h"
#include "foundation/text/splitting/TextJoining.h"
#include "foundation/text/patterns/TextMatching.h"

#include <gtest/gtest.h>

TEST(TextMatching, MatchStrCases)
{
    // Pins the size of the table, so that a lost row is noticed; whoever adds one has to raise
    // this number.
    ASSERT_EQ(MatchStrCases().size(), 54u);
    for (const MatchCase& c : MatchStrCases())
        EXPECT_NEAR(MatchStr(c.text, c.pattern), c.expected, 1e-12) << ToUTF8(c.name) << " " << ToUTF8(c.description);
}

// Each part is taken at its first occurrence; no other placement is tried.
TEST(TextMatching, MatchStrTakesTheFirstOccurrence)
{
    // "ab" is taken at position 0, which leaves the second "ab" over at the end, so the result is
    // 0.
    EXPECT_EQ(MatchStr(L"abab", L"*ab"), 0.0);
}

TEST(TextMatching, StartsWith)
{
    EXPECT_TRUE(StartsWith(L"abc", L"", false));
    EXPECT_FALSE(StartsWith(L"ab", L"abc", true));
    EXPECT_FALSE(StartsWith(L"Abc", L"ab", false));
    EXPECT_TRUE(StartsWith(L"Abc", L"ab", true));
    EXPECT_TRUE(StartsWith(L"Ärger", L"äR", true));
}

TEST(TextMatching, ContainsNoCase)
{
    EXPECT_TRUE(ContainsNoCase(L"Meine EDV", L"edv"));
    EXPECT_TRUE(ContainsNoCase(L"", L""));
    EXPECT_TRUE(ContainsNoCase(L"abc", L""));
    EXPECT_FALSE(ContainsNoCase(L"", L"a"));
    EXPECT_FALSE(ContainsNoCase(L"Größe", L"ÖSS")); // one character in, one out: ß stays
    EXPECT_TRUE(ContainsNoCase(L"Größe", L"RÖß"));
}

TEST(TextJoining, EmptyTextsStayEmpty)
{
    EXPECT_EQ(AddBlank(L""), CString());
    EXPECT_EQ(AddBlank(L"a"), CString(L"a "));
    EXPECT_EQ(PrefixIfNotEmpty(L"", L" "), CString());
    EXPECT_EQ(PrefixIfNotEmpty(L"a", L" "), CString(L" a"));
}
