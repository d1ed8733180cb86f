/*
 * Checks a builder that is itself a string: Add and Begin append elements to the text held so far,
 * while HTMLStr turns plain text into HTML and leaves that text alone. Case tables taken from the
 * foundation code are run row by row, and further rows here pin the edges. The last test hands
 * wrong rows to the table checkers and reads back the messages they show.
 */
#include "foundation/text/html/HTMLString.h"
#include "foundation/text/html/HtmlBuilderCases.h"
#include "foundation/text/html/HtmlBuilderSelfTests.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

TEST(HTMLString, AddCasesEachFromAnEmptyBuilder)
{
    CHTMLString builder;
    for (const HtmlAddCase& c : HtmlAddCases())
    {
        // One builder serves all rows, so it is cleared first; otherwise each result would still
        // begin with the elements of the rows before it.
        builder = L"";
        builder.Add(c.tag, c.content, c.attributes);
        EXPECT_EQ(builder, CString(c.expected)) << ToUTF8(c.attributes);
    }
}

TEST(HTMLString, BeginCasesEachFromAnEmptyBuilder)
{
    CHTMLString builder;
    for (const HtmlBeginCase& c : HtmlBeginCases())
    {
        builder.Empty();
        builder.Begin(c.tag, c.attributes);
        EXPECT_EQ(builder, CString(c.expected)) << ToUTF8(c.attributes);
    }
}

TEST(HTMLString, ElementsAppendAndTheirContentIsTakenAsHtml)
{
    CHTMLString builder;
    builder.Begin(L"ul", L"");
    // Content and attributes go in unescaped, so plain text has to pass through HTMLStr first. Add
    // closes its element and ends it with a newline; Begin leaves the list open and writes
    // neither.
    builder.Add(L"li", L"<b>fett</b> & mehr", L"class='a<b'");
    EXPECT_EQ(builder, CString(L"<ul><li class='a<b'><b>fett</b> & mehr</li>\n"));
}

TEST(HTMLString, HTMLStrCases)
{
    const CHTMLString builder;
    for (const HTMLStrCase& c : HTMLStrCases())
        EXPECT_EQ(builder.HTMLStr(c.text, c.quotes, c.lineEnds), CString(c.expected)) << ToUTF8(c.text);
}

// Text from records and files reaches pages through here, so markup in it must stay text.
TEST(HTMLString, HTMLStrEscapesMarkupButNotTheEntitiesItWrites)
{
    struct Case
    {
        const wchar_t* text;
        BOOL quotes;
        BOOL lineEnds;
        const wchar_t* expected;
    };
    // The ampersand of an entity that HTMLStr writes is not escaped again, but one in the input
    // is, even where it already starts an entity. The flag quotes covers both kinds of quotation
    // mark, lineEnds the pair \r\n.
    const Case cases[] = {
        {L"a<b&c", FALSE, FALSE, L"a&lt;b&amp;c"},
        {L"<script>x</script>", FALSE, FALSE, L"&lt;script&gt;x&lt;/script&gt;"},
        {L"ä&", FALSE, FALSE, L"&auml;&amp;"},
        {L"&auml;", FALSE, FALSE, L"&amp;auml;"},
        {L"a<\r\nb", FALSE, TRUE, L"a&lt;<br>b"},
        {L"\"x\" '&'", TRUE, FALSE, L"&quot;x&quot; &apos;&amp;&apos;"},
    };
    const CHTMLString builder;
    for (const Case& c : cases)
        EXPECT_EQ(builder.HTMLStr(c.text, c.quotes, c.lineEnds), CString(c.expected)) << ToUTF8(c.text);
}

TEST(HTMLString, HTMLStrLeavesWhatItsTableDoesNotName)
{
    const CHTMLString builder;
    EXPECT_EQ(builder.HTMLStr(L"É", TRUE, TRUE), CString(L"É"));
    // Only the pair \r\n counts as a line end; a lone \n or \r stays although lineEnds is on.
    EXPECT_EQ(builder.HTMLStr(L"a\nb\rc", TRUE, TRUE), CString(L"a\nb\rc"));
    EXPECT_EQ(builder.HTMLStr(L"\"a\"\r\n'b'", FALSE, FALSE), CString(L"\"a\"\r\n'b'"));
    EXPECT_EQ(builder.HTMLStr(L"ÄÖÜÇÑèêâôîû", FALSE, FALSE),
              CString(L"&Auml;&Ouml;&Uuml;&Ccedil;&Ntilde;&egrave;&ecirc;&acirc;&ocirc;&icirc;&ucirc;"));
}

TEST(HTMLString, HTMLStrNeitherReadsNorChangesTheBuiltText)
{
    CHTMLString builder;
    builder.Add(L"p", L"x", L"");
    EXPECT_EQ(builder.HTMLStr(L"ß", FALSE, FALSE), CString(L"&szlig;"));
    EXPECT_EQ(builder, CString(L"<p>x</p>\n"));
}

TEST(HTMLString, FirstFailedCaseIsShownWithItsNumber)
{
    // Row 1 is right and row 2 expects the wrong letter, so the message must name 2. Both Begin
    // rows are wrong, yet only the first is reported. Numbers count from 1.
    const HtmlAddCase add[] = {{L"b", L"x", L"", L"<b>x</b>\n"}, {L"b", L"x", L"", L"<b>y</b>\n"}};
    const HtmlBeginCase begin[] = {{L"b", L"", L"<i>"}, {L"b", L"", L"<u>"}};
    const HTMLStrCase htmlStr[] = {{L"ä", FALSE, FALSE, L"ä"}};
    // Collects the messages of the three checks, so it has to exist before the first of them runs.
    ScopedMessageBoxScript script;
    EXPECT_FALSE(CheckHtmlAddCases(add));
    EXPECT_FALSE(CheckHtmlBeginCases(begin));
    EXPECT_FALSE(CheckHTMLStrCases(htmlStr));
    const std::vector<CString> expected = {
        L"Fehler: Testfall 2 fehlgeschlagen.",
        L"Fehler: Testfall 1 fehlgeschlagen.",
        L"Fehler: Testfall 1 fehlgeschlagen.",
    };
    EXPECT_EQ(script.Shown(), expected);
}
