/*
 * Builds the HTML of the text kinds in two ways. Blocks and cells go to a sink, and a null sink is
 * ignored; paragraphs and inline pieces are appended to the caller's string. For blocks the style
 * class decides the form: without one the kind's own tags surround the text, with one a division
 * carries the class instead. Cells, paragraphs and inline pieces do not look at the class.
 */
#include "foundation/text/html/HtmlEscape.h"
#include "foundation/text/html/HtmlTexts.h"
#include "reports/BerichtTextKinds.h"
#include "reports/HtmlSink.h"

namespace
{
CString EscapedText(const CBericht_Textdef& entry)
{
    // Takes the display text, so a leading size mark does not show up in the page.
    return EscapeHtmlText(entry.GetDisplayText());
}

CString ParagraphText(const CBericht_Textdef& entry)
{
    return StrToHtml(entry.GetDisplayText());
}

CString OpenDivision(const CBericht_Textdef& entry)
{
    return L"<div class=\"" + EscapeHtmlText(entry.GetStyleClass()) + L"\">";
}

// Without a style class the text between its tags; with one the text alone in the
// class's division.
void WriteTextOrDivision(const CBericht_Textdef& entry, IHtmlSink* pSink, const wchar_t* before,
                         const wchar_t* after)
{
    if (!pSink)
        return;
    // With a style class the before and after tags are dropped entirely: a level-1 heading of
    // class "title" becomes a division without heading tags, and its look depends on the class
    // alone. The two cases also use different sink calls, WriteText for tagged text and WriteBlock
    // for the division.
    if (entry.GetStyleClass().IsEmpty())
        pSink->WriteText(before + EscapedText(entry) + after);
    else
        pSink->WriteBlock(OpenDivision(entry) + EscapedText(entry) + L"</div>");
}

void WriteCell(const CBericht_Textdef& entry, IHtmlSink* pSink, const wchar_t* before, const wchar_t* after)
{
    if (pSink)
        pSink->WriteText(before + EscapedText(entry) + after);
}
} // namespace

// Does not use WriteTextOrDivision, because here a division may stretch over several entries.
void CBericht_Text::WriteHtml(IHtmlSink* pSink) const
{
    if (!pSink)
        return;
    if (GetStyleClass().IsEmpty())
    {
        // Without a class there is no division to share, so the first- and last-line flags have no
        // effect and the text ends with two breaks.
        pSink->WriteText(EscapedText(*this) + L"<BR><BR>");
        return;
    }
    // For three entries sharing a division, the first-line flags are 1, 0, 0 and the last-line
    // flags 0, 0, 1; each entry writes its own piece of the block. Both flags start as 1, so a
    // single entry opens and closes its own division. The flags are not compared with the
    // neighbouring entries, so whoever fills the report must set them in matching pairs.
    CString block = GetFirstLine() ? OpenDivision(*this) : CString();
    block += EscapedText(*this) + L"<BR>";
    if (GetLastLine())
        block += L"</div>";
    pSink->WriteBlock(block);
}

void CBericht_Text::WriteHtmlCellText(IHtmlSink* pSink) const
{
    // Empty tags, as body text stands in a cell without any formatting.
    WriteCell(*this, pSink, L"", L"");
}

void CBericht_Text::AppendHtmlInline(CString& html) const
{
    html += ParagraphText(*this);
}

void CBericht_Fetttext::WriteHtml(IHtmlSink* pSink) const
{
    WriteTextOrDivision(*this, pSink, L"<b>", L"</b><br><br>");
}

void CBericht_Fetttext::AppendHtmlParagraph(CString& html) const
{
    // Replaces the base's plain paragraph; the inline form below is the one that makes this text
    // bold.
    html += L"<p><font size=\"-2\">" + ParagraphText(*this) + L"</font></p>\n";
}

void CBericht_Fetttext::WriteHtmlCellText(IHtmlSink* pSink) const
{
    WriteCell(*this, pSink, L"<b>", L"</b>");
}

void CBericht_Fetttext::AppendHtmlInline(CString& html) const
{
    html += L"<b>" + ParagraphText(*this) + L"</b>";
}

void CBericht_Kleiner_Text::WriteHtml(IHtmlSink* pSink) const
{
    WriteTextOrDivision(*this, pSink, L"<font size=-2>", L"</font><BR><BR>");
}

void CBericht_Kleiner_Text::WriteHtmlCellText(IHtmlSink* pSink) const
{
    WriteCell(*this, pSink, L"<font size=-2>", L"</font>");
}

void CBericht_Kleiner_Text::AppendHtmlInline(CString& html) const
{
    html += L"<font size=-2>" + ParagraphText(*this) + L"</font>";
}

void CBericht_Ueberschrift::WriteHtml(IHtmlSink* pSink) const
{
    WriteTextOrDivision(*this, pSink, L"<H1>", L"</H1><BR>");
}

void CBericht_Ueberschrift::WriteHtmlCellText(IHtmlSink* pSink) const
{
    WriteCell(*this, pSink, L"<font size=+2><B>", L"</B></font>");
}

void CBericht_Ueberschrift::AppendHtmlInline(CString& html) const
{
    // Ends with a line feed, which the inline forms of the other kinds do not add.
    html += L"<b>" + ParagraphText(*this) + L"</b>\n";
}

void CBericht_Ueberschrift2::WriteHtml(IHtmlSink* pSink) const
{
    // Level 2 has a block form but none for cells, so the base's rule applies there and it adds
    // nothing to a cell.
    WriteTextOrDivision(*this, pSink, L"<H2>", L"</H2><BR>");
}

void CBericht_Ueberschrift2::AppendHtmlParagraph(CString& html) const
{
    html += L"<h2>" + ParagraphText(*this) + L"</h2>\n";
}

void CBericht_Ueberschrift2::AppendHtmlInline(CString& html) const
{
    html += L"<b>" + ParagraphText(*this) + L"</b>";
}
