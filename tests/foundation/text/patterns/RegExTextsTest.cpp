/*
 * Exercises the regular-expression helpers from the pattern as typed to the result or error text.
 * Shared case tables cover the ordinary finds, rebuilds and replacements, and the single tests fix
 * the steps around the engine: decoding placeholders, dropping carriage returns, converting to the
 * ANSI form and refusing patterns or texts the engine could not bear. Rebuild and replace return a
 * failure as their result text, while find returns false and leaves the caller's array as it was.
 * Several tests therefore fill the array beforehand, to tell a refusal from a search without
 * matches.
 */
#include "foundation/text/patterns/RegExTexts.h"
#include "foundation/text/encodings/CodePageConversions.h"
#include "foundation/text/patterns/RegExCases.h"
#include "foundation/text/patterns/RegExErrorText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace
{
// Copies the matches into a vector so that a test can compare them with a braced list in one line.
// The return value of RegExFind is dropped, so a refused pattern and a search without matches both
// come back empty; tests that must tell them apart call RegExFind themselves.
std::vector<CString> Found(const CString& text, const CString& pattern)
{
    CStringArray matches;
    RegExFind(text, pattern, matches);
    std::vector<CString> found;
    for (INT_PTR i = 0; i < matches.GetSize(); ++i)
        found.push_back(matches[i]);
    return found;
}

CString Alternating(int length)
{
    CString text;
    for (int i = 0; i < length; ++i)
        text += i % 2 == 0 ? L'a' : L'b';
    return text;
}
} // namespace

TEST(RegExTexts, FindCases)
{
    for (const RegExFindCase& c : RegExFindCases())
    {
        CStringArray matches;
        EXPECT_TRUE(RegExFind(c.text, c.pattern, matches));
        // The count is asserted, not expected, because the loop below indexes the array by the
        // expected size. A wrong count leaves the whole test, so later cases do not run.
        ASSERT_EQ(matches.GetSize(), static_cast<INT_PTR>(c.expected.size())) << ToUTF8(c.text);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(matches[static_cast<INT_PTR>(i)], CString(c.expected[i]));
    }
}

TEST(RegExTexts, MatchCasesAreWholeTextMatchesOfTheEngine)
{
    // The table is checked against std::regex directly, without the helpers in between: the
    // pattern has to cover the whole text, not just a part of it.
    for (const RegExMatchCase& c : RegExMatchCases())
        EXPECT_TRUE(std::regex_match(ToStdString(c.text), std::regex(ToStdString(c.pattern))))
            << ToUTF8(c.text);
}

TEST(RegExTexts, RebuildAndReplaceCases)
{
    for (const RegExFormatCase& c : RegExRebuildCases())
        EXPECT_EQ(RegExRebuild(c.text, c.pattern, c.format), CString(c.expected)) << ToUTF8(c.text);
    for (const RegExFormatCase& c : RegExReplaceCases())
        EXPECT_EQ(RegExReplace(c.text, c.pattern, c.format), CString(c.expected)) << ToUTF8(c.text);
}

// Placeholders sharing a colon show the order: ":slash:" is read first.
TEST(RegExTexts, PlaceholdersAreDecodedInTheirOrder)
{
    EXPECT_EQ(DecodeRegExPattern(L"a:slash:b:backslash:d:minus:e"), CString(L"a/b\\d-e"));
    // ":slash:" uses up the shared colon, which leaves "minus:" without its opening one, so it
    // stays as text. Reading ":minus:" first would give ":slash-" instead.
    EXPECT_EQ(DecodeRegExPattern(L":slash:minus:"), CString(L"/minus:"));
    EXPECT_EQ(DecodeRegExPattern(L":backslash:minus:"), CString(L"\\minus:"));
    EXPECT_EQ(DecodeRegExPattern(L":slash:backslash:"), CString(L"/backslash:"));
    // Placeholder names count only in lower case, and decoding also drops the carriage return
    // while keeping the line feed.
    EXPECT_EQ(DecodeRegExPattern(L":SLASH:\r\n"), CString(L":SLASH:\n"));
}

TEST(RegExTexts, PatternWithPlaceholdersBehavesAsWritten)
{
    // The pattern decodes to \b([A-Z]\w+ [A-Z]\w+)\b. "3rd place" has no capitals and is passed
    // over.
    EXPECT_EQ(Found(L"Max Mustermann, Erika Musterfrau, 3rd place",
                    L":backslash:b([A-Z]:backslash:w+ [A-Z]:backslash:w+):backslash:b"),
              (std::vector<CString>{L"Max Mustermann", L"Erika Musterfrau"}));
    // Decodes to the class [-/]: each placeholder has both its colons here, and a minus at the
    // start of a class is a plain character.
    EXPECT_EQ(RegExReplace(L"1-2/3", L"[:minus::slash:]", L"+"), CString(L"1+2+3"));
}

TEST(RegExTexts, CarriageReturnsNeverReachTheEngine)
{
    // The text shrinks to "a\nb\n" before matching, so "a\nb" fits and only the last line feed is
    // left over. The next line shows the same for a pattern, and that rebuild keeps the formatted
    // matches alone, without "x" and "y".
    EXPECT_EQ(RegExReplace(L"a\r\nb\r\n", L"a\nb", L"X"), CString(L"X\n"));
    EXPECT_EQ(RegExRebuild(L"x\r\ny", L"\r\n", L"|"), CString(L"|"));
    EXPECT_EQ(Found(L"eins\r\nzwei", L"s\nz"), (std::vector<CString>{L"s\nz"}));
}

TEST(RegExTexts, TextsAreMatchedInTheirAnsiForm)
{
    // The dot stands for one byte, which is enough for an umlaut in the ANSI form; in UTF-8 it
    // takes two bytes and "M.ller" would not fit.
    EXPECT_EQ(Found(L"Müller, Mäller", L"M.ller"), (std::vector<CString>{L"Müller", L"Mäller"}));
    // The whole text goes through the conversion, so a character without an ANSI form turns into
    // "?" even where the pattern does not touch it.
    EXPECT_EQ(RegExReplace(L"€ und Ω", L"€", L"EUR"), CString(L"EUR und ?"));
}

// Each search takes the rest as a text of its own; an empty match moves on by one
// character, so the search always ends.
TEST(RegExTexts, FindSearchesTheRestAsATextOfItsOwn)
{
    EXPECT_EQ(Found(L"aaa", L"^a"), (std::vector<CString>{L"a", L"a", L"a"}));
    // One empty match before "a" and one before "b"; the used-up rest is not searched again. An
    // empty text still gets its first search, hence the single match in the next line.
    EXPECT_EQ(Found(L"ab", L"x*"), (std::vector<CString>{L"", L""}));
    EXPECT_EQ(Found(L"", L"x*"), (std::vector<CString>{L""}));
    EXPECT_TRUE(Found(L"abc", L"x").empty());
}

TEST(RegExTexts, FindAppendsAndAnEmptyPatternLeavesTheArray)
{
    CStringArray matches;
    matches.Add(L"vorher");
    EXPECT_FALSE(RegExFind(L"abc", L"", matches));
    ASSERT_EQ(matches.GetSize(), 1);
    // True means that the array holds something, not that this call found something: "vorher" is
    // enough.
    EXPECT_TRUE(RegExFind(L"abc", L"x", matches)) << "the array is not empty afterwards";
    EXPECT_TRUE(RegExFind(L"a1b2", L"\\d", matches));
    ASSERT_EQ(matches.GetSize(), 3);
    EXPECT_EQ(matches[2], CString(L"2"));
}

TEST(RegExTexts, InvalidPatternGivesTheErrorTextOrFalse)
{
    EXPECT_EQ(RegExRebuild(L"abc", L"(a", L"$1"), CString(L"regex_error: Mismatched parentheses"));
    EXPECT_EQ(RegExReplace(L"abc", L"(a", L"$1"), CString(L"regex_error: Mismatched parentheses"));
    EXPECT_EQ(RegExReplace(L"abc", L"[a", L""), CString(L"regex_error: Mismatched brackets"));
    CStringArray matches;
    matches.Add(L"vorher");
    // Unlike a search without matches, a bad pattern gives false even though the array already
    // holds an entry.
    EXPECT_FALSE(RegExFind(L"abc", L"(a", matches));
    ASSERT_EQ(matches.GetSize(), 1);
    EXPECT_EQ(matches[0], CString(L"vorher"));
}

TEST(RegExTexts, ErrorTextsByCode)
{
    namespace rc = std::regex_constants;
    // Rows may stand in any order: the largest code is searched for below by comparing pairs,
    // which looks at the code first and at the text pointer only when two codes are equal.
    const std::pair<rc::error_type, const wchar_t*> cases[] = {
        {rc::error_collate, L"regex_error: Invalid collate element"},
        {rc::error_ctype, L"regex_error: Invalid character class name"},
        {rc::error_escape, L"regex_error: Invalid escape sequence"},
        {rc::error_backref, L"regex_error: Invalid back reference"},
        {rc::error_brack, L"regex_error: Mismatched brackets"},
        {rc::error_paren, L"regex_error: Mismatched parentheses"},
        {rc::error_brace, L"regex_error: Mismatched braces"},
        {rc::error_badbrace, L"regex_error: Invalid range in braces"},
        {rc::error_range, L"regex_error: Invalid character range"},
        {rc::error_space, L"regex_error: Insufficient memory to handle regex"},
        {rc::error_badrepeat, L"regex_error: Repeated character missing operand"},
        {rc::error_complexity, L"regex_error: Regex too complex"},
        {rc::error_stack, L"regex_error: Insufficient memory to evaluate regex"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(RegExErrorText(std::regex_error(code)), CString(text)) << static_cast<int>(code);
    // A code beyond the named ones that is still a value of the type: the largest named
    // code plus one fits the type's range, where an arbitrary number need not.
    const rc::error_type largest = std::max_element(std::begin(cases), std::end(cases))->first;
    const std::regex_error other(static_cast<rc::error_type>(static_cast<int>(largest) + 1));
    // Codes without a text of their own fall back to the library's message behind a different
    // prefix.
    EXPECT_EQ(RegExErrorText(other), L"regex_error caught: " + FromStdString(other.what()));
}

// The engine recurses per character: up to the limit it runs on its large stack, beyond
// it the text is refused instead of overflowing the stack.
TEST(RegExTexts, TextsUpToTheLengthLimitMatchWithoutACrash)
{
    static_assert(kMaxRegExTextLength % 2 == 0);
    const CString longest = Alternating(kMaxRegExTextLength);
    // The anchors allow only a match over the whole text, so a bare "ok" shows that nothing was
    // left over.
    EXPECT_EQ(RegExReplace(longest, L"^(a|b)*$", L"ok"), CString(L"ok"));
    EXPECT_EQ(Found(longest, L"(a|b)*").front().GetLength(), kMaxRegExTextLength);
    // Two characters over the limit as passed, but the returns are dropped before the length is
    // measured.
    EXPECT_EQ(RegExReplace(longest + L"\r\r", L"^(a|b)*$", L"ok"), CString(L"ok")) << "returns do not count";

    const CString tooLong = Alternating(kMaxRegExTextLength + 1);
    EXPECT_EQ(RegExRebuild(tooLong, L"(a|b)*", L"x"),
              CString(L"regex_error: Insufficient memory to evaluate regex"));
    EXPECT_EQ(RegExReplace(tooLong, L"(a|b)*", L"x"),
              CString(L"regex_error: Insufficient memory to evaluate regex"));
    CStringArray matches;
    EXPECT_FALSE(RegExFind(tooLong, L"(a|b)*", matches));
    EXPECT_TRUE(matches.IsEmpty());
}

namespace
{
// The same texts that the engine's own errors of these kinds get, so a caller cannot tell a
// refusal from an error thrown by std::regex.
constexpr const wchar_t* kStackedQuantifier = L"regex_error: Repeated character missing operand";
constexpr const wchar_t* kCountTooLarge = L"regex_error: Regex too complex";
constexpr const wchar_t* kBackReferenceTooLarge = L"regex_error: Invalid back reference";

// Each operation answers a refused pattern as it answers a bad one.
void ExpectRefused(const wchar_t* pattern, const wchar_t* errorText)
{
    EXPECT_EQ(RegExRebuild(L"aaab", pattern, L"x"), CString(errorText)) << ToUTF8(pattern);
    EXPECT_EQ(RegExReplace(L"aaab", pattern, L"x"), CString(errorText)) << ToUTF8(pattern);
    CStringArray matches;
    // With an entry in place, false can only come from the refusal and not from an empty array.
    matches.Add(L"vorher");
    EXPECT_FALSE(RegExFind(L"aaab", pattern, matches)) << ToUTF8(pattern);
    EXPECT_EQ(matches.GetSize(), 1) << ToUTF8(pattern);
}
} // namespace

// The engine takes these without complaint and then runs for ever ("a**b"), copies the
// repeated part a thousand times and more ("a{1001}") or overflows reading the number.
TEST(RegExTexts, PatternsTheEngineCannotBearAreRefusedAsBadPatterns)
{
    // In "[*]**" the first star belongs to the class and the two behind it are stacked. The
    // literal "\\\\**" is the pattern \\**, an escaped backslash followed by two bare stars, and
    // the placeholder row shows that the check sees the decoded pattern. A lazy mark may follow a
    // quantifier, but nothing may be stacked on it. For counts the upper bound matters too, and a
    // number that is too large is refused even without its closing brace.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a**b", kStackedQuantifier},
        {L"(a+)+*", kStackedQuantifier},
        {L"a{2}*", kStackedQuantifier},
        {L"a*{3}", kStackedQuantifier},
        {L"a{2}{3}", kStackedQuantifier},
        {L"a+?*", kStackedQuantifier},
        {L"a*??", kStackedQuantifier},
        {L"[*]**", kStackedQuantifier},
        {L"\\\\**", kStackedQuantifier},
        {L"a:backslash::backslash:**", kStackedQuantifier},
        {L"a{1001}", kCountTooLarge},
        {L"a{99999999999999999999}", kCountTooLarge},
        {L"a{2,1001}", kCountTooLarge},
        {L"a{99999999999999999999", kCountTooLarge},
        {L"(a)\\99999999999999999999", kBackReferenceTooLarge},
    };
    for (const auto& [pattern, errorText] : cases)
        ExpectRefused(pattern, errorText);
}

// Stacked stars take the engine exponential time even on an empty text; the refusal
// comes before the engine sees the pattern.
TEST(RegExTexts, StackedQuantifiersAreRefusedBeforeTheEngineRuns)
{
    const CString pattern = L"a" + CString(L'*', 40) + L"b";
    EXPECT_EQ(RegExReplace(L"", pattern, L"x"), CString(kStackedQuantifier));
    CStringArray matches;
    EXPECT_FALSE(RegExFind(L"", pattern, matches));
}

// Quantifier characters that are escaped, stand in a class or follow a group, the lazy
// mark and counts up to the limit are no stacked quantifiers.
TEST(RegExTexts, PatternsNearTheRefusedOnesStillMatch)
{
    // The pattern is a\**: the first star is escaped and the second repeats it, so both stars of
    // the text are taken.
    EXPECT_EQ(Found(L"a** b", L"a\\**"), (std::vector<CString>{L"a**"}));
    EXPECT_EQ(Found(L"x*+?y", L"[*+?]+"), (std::vector<CString>{L"*+?"}));
    // The bracket that closes [:alpha:] does not end the outer class, so "*+" still stands inside
    // it.
    EXPECT_EQ(Found(L"a*+b", L"[[:alpha:]*+]+"), (std::vector<CString>{L"a*+b"}));
    EXPECT_EQ(Found(L"aaa", L"(a+)+"), (std::vector<CString>{L"aaa"}));
    EXPECT_EQ(Found(L"aab", L"(?:a*)*b"), (std::vector<CString>{L"aab"}));
    // Lazy, so each match takes a single "a". In the next line the lazy star has to stretch up to
    // "b", because the search starts at the first "a".
    EXPECT_EQ(Found(L"aaab", L"a+?"), (std::vector<CString>{L"a", L"a", L"a"}));
    EXPECT_EQ(Found(L"aaab", L"a*?b"), (std::vector<CString>{L"aaab"}));
    EXPECT_EQ(Found(L"aaab", L"a??b"), (std::vector<CString>{L"ab"}));
    EXPECT_EQ(Found(L"12345", L"\\d{2,3}"), (std::vector<CString>{L"123", L"45"}));
    EXPECT_EQ(Found(L"abab", L"(ab)\\1"), (std::vector<CString>{L"abab"}));
    // The question mark after an opening parenthesis belongs to the group's syntax and repeats
    // nothing.
    EXPECT_EQ(Found(L"?a", L"(?=a)a"), (std::vector<CString>{L"a"}));
    // The patterns below spell the limit out as 1000, so they match only while kMaxRegExCount has
    // that value; a new limit needs new patterns here and in the refused cases.
    const CString longest(L'a', kMaxRegExCount);
    EXPECT_EQ(RegExReplace(longest, L"^a{1000}$", L"ok"), CString(L"ok"));
    EXPECT_EQ(RegExReplace(longest, L"^a{1,1000}$", L"ok"), CString(L"ok"));
}
