/*
 * Checks how the content of a page's body is cut out and cleaned, and how RemoveHtmlTag takes out
 * the elements of one name. Both are tested as plain functions from text to text, mostly through
 * tables. The last test covers something separate, an object holding one number of which the
 * program shares an instance.
 */
#include "foundation/text/html/HtmlBody.h"
#include "foundation/text/program/DCKontext.h"
#include "foundation/text/html/HtmlBuilderCases.h"

#include <gtest/gtest.h>

TEST(HtmlBody, BodyCases)
{
    for (const HtmlBodyCase& c : HtmlBodyCases())
        EXPECT_EQ(HtmlBody(c.html), CString(c.expected)) << ToUTF8(c.html);
}

TEST(HtmlBody, RemoveHtmlTagCases)
{
    for (const RemoveHtmlTagCase& c : RemoveHtmlTagCases())
        EXPECT_EQ(RemoveHtmlTag(c.html, c.tag), CString(c.expected)) << ToUTF8(c.html);
}

TEST(HtmlBody, BodyIsCleanedOfMetaMarginsAndEmptyParagraphs)
{
    struct Case
    {
        const wchar_t* html;
        const wchar_t* expected;
    };
    // An empty paragraph between texts turns into \r\n, but at either end it vanishes with the
    // surrounding blanks, so the third row leaves only x. A meta tag that is never closed is
    // dropped too.
    const Case cases[] = {
        {L"<html><BODY bgcolor=white>\r\n <P style=\"MARGIN-RIGHT: 0px\">a</P></BODY></html>", L"<P>a</P>"},
        {L"<body>a<P>&nbsp;</P>b</body>", L"a\r\nb"},
        {L"<body> <P>&nbsp;</P> x <P>&nbsp;</P></body>", L"x"},
        {L"<body><meta charset=\"utf-8\">A</body>", L"A"},
        {L"<head><meta name=a><meta name=b></head><body><meta>B<meta</body>", L"B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlBody(c.html), CString(c.expected)) << ToUTF8(c.html);
}

TEST(HtmlBody, BodyTagInMixedCaseKeepsTheWholeText)
{
    // The tag is found in all capitals or all small letters, not in this mixture, so the whole
    // text comes back with only its ends trimmed.
    EXPECT_EQ(HtmlBody(L" <html><Body>Hi</Body></html>\n"), CString(L"<html><Body>Hi</Body></html>"));
}

TEST(HtmlBody, BodyWithoutClosingTagRunsToTheEnd)
{
    EXPECT_EQ(HtmlBody(L"<h1>x</h1><body class=a>Rest</html>"), CString(L"Rest</html>"));
}

// Elements without a closing tag behind them ("meta", stray closing tags in front) end
// the removal instead of holding it forever.
TEST(HtmlBody, RemoveHtmlTagEndsOnElementsWithoutClosingTag)
{
    struct Case
    {
        const wchar_t* html;
        const wchar_t* tag;
        const wchar_t* expected;
    };
    // Removal runs from the opening tag through the next closing tag behind it, or covers the
    // opening tag alone if none follows. The name is matched as a prefix: b also hits the br tag
    // in the sixth row, and everything from there to the closing b goes, leaving y.
    const Case cases[] = {
        {L"<meta a=1>x<meta b=2>y", L"meta", L"xy"},
        {L"</b>x<b>y", L"b", L"</b>xy"},
        {L"</b><b>y</b>z", L"b", L"</b>z"},
        {L"x<meta", L"meta", L"x"},
        {L"<b>1</b><b>2</b>3", L"b", L"3"},
        {L"<br><b>x</b>y", L"b", L"y"},
        {L"<i>x</i>", L"b", L"<i>x</i>"},
        {L"<a><b>", L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoveHtmlTag(c.html, c.tag), CString(c.expected)) << ToUTF8(c.html);
}

TEST(DCKontext, TheProgramWideObjectStartsAtOne)
{
    EXPECT_EQ(GetDCKontext().GetValue(), 1.0);
    // A separate object: its changes must not reach the shared one, which still answers 1.0 at the
    // end.
    CDCKontext kontext(2.5);
    kontext.SetValue(-0.5);
    EXPECT_EQ(kontext.GetValue(), -0.5);
    EXPECT_EQ(GetDCKontext().GetValue(), 1.0);
}
