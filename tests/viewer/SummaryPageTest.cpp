/*
 * Tests the HTML page built from a document's summary text. In that text the first line gives the
 * location, a line starting with "Dateiname:" gives the path, and the rest is recognised text.
 * Whole pages are compared with stored ones, while the single tests look for the parts that
 * matter: crumbs, badge, path, paragraphs and escaping. The two helpers that split the text into
 * lines and build the paragraphs are tested on their own at the end.
 */
#include "viewer/SummaryPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Each search starts one character after the last hit; Find gives -1 when nothing is left, which
// ends the loop.
int Count(const CString& text, const wchar_t* what)
{
    int n = 0;
    for (int at = text.Find(what); at >= 0; at = text.Find(what, at + 1))
        ++n;
    return n;
}

// The location has four parts between commas, one of them blank, and the page must show three
// crumbs with two separators. The golden table keeps a pointer into this string, so it has to live
// as long as the program.
const CString exampleText = L"Projekt A, , Akten, 2026\r\nDateiname: /home/u/Akten/Rechnung 12.pdf\r\n"
                            L"Erste Zeile\r\n  Zweite Zeile  \r\n\r\nDritte Zeile\r\n";

struct GoldenCase
{
    // Serves as the test's name and as the golden file's name, so a new row needs a file
    // "<name>.html" in the data folder.
    const char* name;
    const wchar_t* text;
};

class SummaryPageGolden : public ::testing::TestWithParam<GoldenCase>
{
};

// The pages were checked by eye against the page rules; a mismatch leaves the page
// made next to the test program for comparison.
TEST_P(SummaryPageGolden, MatchesByteForByte)
{
    const GoldenCase& c = GetParam();
    const fs::path golden = fs::path(ORVA_TEST_DATA) / "viewer" / "summary" / (std::string(c.name) + ".html");
    const std::string page = ToUTF8(BuildSummaryPage(c.text));
    if (page != ReadBytes(golden))
    {
        std::ofstream(std::string(c.name) + ".actual.html", std::ios::binary) << page;
        ADD_FAILURE() << "differs from " << golden;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SummaryPageGolden,
    ::testing::Values(GoldenCase{"example", exampleText.GetString()}, GoldenCase{"empty", L""},
                      GoldenCase{"blank", L"  \r\n\t\r\n"}, GoldenCase{"text_only", L"Nur Text\nZweite Zeile"},
                      GoldenCase{"location_without_path", L"Projekt A, Akten\nDateiname: \nText"},
                      GoldenCase{"no_dot", L"Dateiname: /a/Rechnung\nText"},
                      GoldenCase{"trailing_dot", L"Dateiname: /a/Rechnung.\nText"},
                      GoldenCase{"specials", L"A<>&\"'B\nDateiname: /a/<>&\"'.txt\n<>&\"'"}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

TEST(SummaryPage, TheExampleShowsBadgeCrumbsPathRowAndTwoParagraphs)
{
    const CString page = BuildSummaryPage(exampleText);
    EXPECT_GE(page.Find(L"<span class=\"file-name\">Rechnung 12.pdf</span>"), 0);
    EXPECT_GE(page.Find(L"<span class=\"ext-badge\">PDF</span>"), 0);
    EXPECT_EQ(Count(page, L"<span class=\"crumb\">"), 3);
    EXPECT_EQ(Count(page, L"<span class=\"crumb-sep\">"), 2);
    EXPECT_GE(page.Find(L"<div class=\"file-path-row\">"), 0);
    EXPECT_GE(page.Find(L"Erkannter Text"), 0);
    EXPECT_EQ(Count(page, L"<p class=\"text-block\">"), 2);
    // A line break inside a paragraph becomes "<br>". Leading blanks of a line stay and trailing
    // ones are dropped; an empty line starts the next paragraph.
    EXPECT_GE(page.Find(L"<p class=\"text-block\">Erste Zeile<br>\n  Zweite Zeile</p>\n"), 0);
    EXPECT_GE(page.Find(L"<meta charset=\"utf-8\">"), 0);
}

TEST(SummaryPage, EmptyAndBlankTextsShowTheEmptyState)
{
    // White space alone counts as no text, and the page then carries no script either.
    for (const wchar_t* text : {L"", L" \n\r\n\t"})
    {
        const CString page = BuildSummaryPage(text);
        EXPECT_GE(page.Find(L"Keine Vorschau verf&uuml;gbar"), 0);
        EXPECT_LT(page.Find(L"<script>"), 0);
    }
}

TEST(SummaryPage, SpecialsAreEscapedEverywhere)
{
    const CString page = BuildSummaryPage(L"A<>&\"'B\nDateiname: /a/<>&\"'.txt\n<>&\"'");
    // The shown path may break after each "/"; the copied one is the path as it is.
    EXPECT_GE(page.Find(L"<div class=\"file-path\">/<wbr>a/<wbr>&lt;&gt;&amp;&quot;&#39;.txt</div>"), 0);
    EXPECT_GE(page.Find(L"readonly tabindex=\"-1\">/a/&lt;&gt;&amp;&quot;&#39;.txt</textarea>"), 0);
    EXPECT_GE(page.Find(L"<span class=\"crumb\">A&lt;&gt;&amp;&quot;&#39;B</span>"), 0);
    EXPECT_GE(page.Find(L"<p class=\"text-block\">&lt;&gt;&amp;&quot;&#39;</p>"), 0);
}

// "\r\n" ends one line, not two, and a lone "\r" ends one as well. The text after the last line
// end counts too, so the parts are "a", "b", "c" and "". The second call shows that the array is
// refilled, not added to: it shrinks from 4 to 1.
TEST(SummaryPage, SplitLinesKeepsEmptyLines)
{
    CStringArray lines;
    SplitLines(L"a\r\nb\rc\n", lines);
    ASSERT_EQ(lines.GetSize(), 4);
    EXPECT_EQ(lines[2], CString(L"c"));
    EXPECT_EQ(lines[3], CString(L""));
    SplitLines(L"", lines);
    EXPECT_EQ(lines.GetSize(), 1);
}

// Starting at index 1 leaves out "skip". Empty lines at both ends vanish from the raw text, while
// the one between the blocks stays, hence two line ends between " a" and " b".
TEST(SummaryPage, BuildTextBlocksKeepsTheUsedLinesAsRawText)
{
    CStringArray lines;
    SplitLines(L"skip\n\n a \t\n\n b\n\n", lines);
    CString raw;
    EXPECT_EQ(BuildTextBlocks(lines, 1, raw), CString(L"<p class=\"text-block\"> a</p>\n<p class=\"text-block\"> b</p>\n"));
    EXPECT_EQ(raw, CString(L" a\r\n\r\n b"));
}
} // namespace
