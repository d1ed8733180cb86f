/*
 * Checks the two directions between plain text and HTML: StrToHtml escapes markup and writes
 * German letters as entities, HTMLToPlainTxt drops tags. They are not inverses, because the way
 * back leaves entities undecoded.
 */
#include "foundation/text/html/HtmlTexts.h"
#include "foundation/text/html/HtmlTextCases.h"

#include <gtest/gtest.h>

TEST(HtmlTexts, StrToHtmlWritesLineBreaksAndGermanLetters)
{
    EXPECT_EQ(StrToHtml(L"Maße\r\nÄrger"), CString(L"Ma&szlig;e<BR>&Auml;rger"));
    EXPECT_EQ(StrToHtml(L"äÄöÖüÜß"), CString(L"&auml;&Auml;&ouml;&Ouml;&uuml;&Uuml;&szlig;"));
    EXPECT_EQ(StrToHtml(L"a\nb\rc"), CString(L"a\nb\rc"));
    EXPECT_EQ(StrToHtml(L""), CString(L""));
}

// Clipboard texts, file names and OCR text reach the HTML pages through here, so
// markup in them must stay text.
TEST(HtmlTexts, StrToHtmlEscapesMarkupButNotWhatItWritesItself)
{
    EXPECT_EQ(StrToHtml(L"a<b & c>"), CString(L"a&lt;b &amp; c&gt;"));
    EXPECT_EQ(StrToHtml(L"<script>x</script>"), CString(L"&lt;script&gt;x&lt;/script&gt;"));
    // The break written for \r\n stays a tag, while the same tag typed in the input is escaped.
    EXPECT_EQ(StrToHtml(L"&auml;\r\n<BR>"), CString(L"&amp;auml;<BR>&lt;BR&gt;"));
}

TEST(HtmlTexts, HTMLToPlainTxtCases)
{
    for (const TextConversionCase& c : HTMLToPlainTxtCases())
        EXPECT_EQ(HTMLToPlainTxt(c.input), CString(c.expected)) << ToUTF8(c.input);
}

TEST(HtmlTexts, HTMLToPlainTxtCopiesLoneClosingBracketsAndDropsAnUnclosedTag)
{
    EXPECT_EQ(HTMLToPlainTxt(L"a > b"), CString(L"a > b"));
    // An opening bracket that is never closed swallows the rest, so plain text holding a less-than
    // sign loses its end here.
    EXPECT_EQ(HTMLToPlainTxt(L"a < b"), CString(L"a "));
    EXPECT_EQ(HTMLToPlainTxt(L"&amp;<br/>x"), CString(L"&amp;x")) << "entities are not decoded";
}
