/*
 * Tests the Markdown renderer first as whole pages and then in its parts. Inputs and expected
 * pages are read as raw bytes, and results are converted to UTF-8 before the comparison, so a
 * changed space or line ending fails a test. The parts, which are inline spans, the decision
 * whether a text is Markdown, and table lines, are checked with short literals held in the tests.
 */
#include "ai/MarkdownToHtml.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace
{
// The pages and their inputs are made by tests/data/ai/markdown/make_pages.py.
std::string ReadMarkdownGolden(const std::string& name)
{
    // Binary mode keeps line endings as stored; a translated CR LF would break the byte
    // comparison.
    std::ifstream in(std::string(ORVA_TEST_DATA) + "/ai/markdown/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(MarkdownToHtml, TheFrameIsTheFixedHeadAndTail)
{
    // Counts CString characters, not bytes of the UTF-8 file.
    EXPECT_EQ(CString(MarkdownPageHead).GetLength(), 879);
    EXPECT_EQ(ToUTF8(MarkdownPageHead), ReadMarkdownGolden("head.html"));
    EXPECT_EQ(ToUTF8(MarkdownPageTail), ReadMarkdownGolden("tail.html"));
    // Empty input still gives a complete page, with nothing between head and tail.
    EXPECT_EQ(MarkdownToHtml(L""), CString(MarkdownPageHead) + MarkdownPageTail);
}

class MarkdownPage : public ::testing::TestWithParam<const char*>
{
};

TEST_P(MarkdownPage, RendersByteForByte)
{
    const std::string name = GetParam();
    const CString markdown = FromUTF8(ReadMarkdownGolden(name + ".md"));
    EXPECT_EQ(ToUTF8(MarkdownToHtml(markdown)), ReadMarkdownGolden(name + ".html"));
}

// Each value is a file stem: "fence" reads fence.md and expects fence.html, so a new name needs
// both files.
INSTANTIATE_TEST_SUITE_P(EveryRule, MarkdownPage,
                         ::testing::Values("fence", "table", "headings", "lists", "inline", "links", "breaks",
                                           "escaping", "trailing_line_feed"));

TEST(MarkdownToHtml, ATrailingLineFeedOrCarriageReturnsChangeNothing)
{
    EXPECT_EQ(MarkdownToHtml(L"# T\n- a\n- b"), MarkdownToHtml(L"# T\r\n- a\r\n- b\r\n"));
    EXPECT_EQ(MarkdownToHtml(L"x\r\n").Find(L'\r'), -1);
}

TEST(MarkdownToHtml, ASpanIsFoundBehindOpenersThatFoundNone)
{
    // Each search for a span's end goes on from where the one before it stopped; the
    // spans after an opener without an end, or with the wrong end, are still found.
    const struct
    {
        const wchar_t* line;
        const wchar_t* html;
    } cases[] = {
        {L"[a](x) [b](http://y)", L"[a](x) <a href=\"http://y\" target=\"_blank\">b</a>"},
        {L"[[x](https://a)", L"<a href=\"https://a\" target=\"_blank\">[x</a>"},
        {L"*a* und *b*", L"<em>a</em> und <em>b</em>"},
        {L"`a` `b` `c", L"<code>a</code> <code>b</code> `c"},
        {L"**a** **b", L"<strong>a</strong> **b"},
        {L"[ ( [x](http://a", L"[ ( [x](http://a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkdownInlineToHtml(c.line), CString(c.html)) << ToUTF8(c.line);
}

struct LooksCase
{
    const wchar_t* text;
    bool markdown;
};

TEST(LooksLikeMarkdown, DecidesByTheMarkersOfTheAnswer)
{
    // One list item is not enough, but two are, even with a plain line between them and different
    // markers. Four hashes with a space count, five do not. A table needs its header row before
    // the separator.
    const LooksCase cases[] = {
        {L"", false},
        {L"Einfacher Satz ohne Auszeichnung.", false},
        {L"Ein **fettes** Wort", true},
        {L"Code:\n```\nx\n```", true},
        {L"- nur ein Punkt", false},
        {L"- eins\nText\n* zwei", true},
        {L"# Titel", true},
        {L"  #### Vier", true},
        {L"##### Fünf", false},
        {L"#Titel", false},
        {L"| a | b |\n|---|---|", true},
        {L"|---|---|\n| a | b |", false},
        {L"a | b\n---|---", false},
        {L"||\n|-|", false},
        {L"1. eins\n2. zwei", false},
        {L"[Link](https://example.org)", false},
    };
    for (const LooksCase& c : cases)
        EXPECT_EQ(LooksLikeMarkdown(c.text), c.markdown) << CStringA(c.text).GetString();
}

TEST(MarkdownTables, SeparatorAndRowSplitting)
{
    EXPECT_TRUE(IsMarkdownTableSeparator(L"  |:--- | ---:|\t"));
    EXPECT_TRUE(IsMarkdownTableSeparator(L"-|-"));
    EXPECT_FALSE(IsMarkdownTableSeparator(L"---"));
    EXPECT_FALSE(IsMarkdownTableSeparator(L"| x |"));
    EXPECT_FALSE(IsMarkdownTableSeparator(L""));
    // A backslash does not protect a pipe: "b\| c" splits into "b\" and "c". The outer pipes add
    // no cells, and cells are trimmed.
    EXPECT_EQ(SplitMarkdownTableRow(L" | a | b\\| c |"), (std::vector<CString>{L"a", L"b\\", L"c"}));
    EXPECT_EQ(SplitMarkdownTableRow(L"a|b|"), (std::vector<CString>{L"a", L"b"}));
    // A lone pipe gives one empty cell, not an empty list.
    EXPECT_EQ(SplitMarkdownTableRow(L"|"), (std::vector<CString>{L""}));
    EXPECT_EQ(SplitMarkdownTableRow(L"||"), (std::vector<CString>{L""}));
}
} // namespace
