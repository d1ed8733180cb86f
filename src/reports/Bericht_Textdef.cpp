/*
 * Renders a text entry as body text and prepares the text the derived kinds build on. A leading
 * size mark is handled in two ways: the paragraph, RTF and plain-text forms use GetDisplayText,
 * which cuts a fixed length, while GetDrawnText and GetScaledFontSize serve measuring and drawing.
 * LaTeX hands the stored text to ToLatex unchanged.
 */
#include "reports/Bericht_Textdef.h"

#include "foundation/text/html/HtmlTexts.h"
#include "platform/Arrays.h"
#include "reports/Bericht.h"
#include "reports/ReportLines.h"
#include "reports/RtfText.h"
#include "reports/SizeMarks.h"

namespace
{
// Plain-text lines hold at most this many characters before the text indent.
constexpr int plainLineWidth = 80;

// Indents above 20 device units move plain-text lines one blank per started 20 units.
int IndentBlanks(int indent)
{
    // Indents up to 20, such as the default 5, give no blank; 21 to 39 give 1 and 40 gives 2.
    return indent <= 20 ? 0 : (indent - 20) / 20 + 1;
}
} // namespace

CString CBericht_Textdef::GetDisplayText() const
{
    return HasSizeMarkPlace(m_Text) ? m_Text.Mid(sizeMarkLength) : m_Text;
}

int CBericht_Textdef::GetScaledFontSize() const
{
    // The product is cut, not rounded: 12.5 becomes 12.
    return static_cast<int>(GetBaseFontSize() * SizeMarkFactor(m_Text));
}

CString CBericht_Textdef::GetDrawnText() const
{
    return WithoutSizeMark(m_Text);
}

int CBericht_Textdef::GetTextIndent() const
{
    const CBericht* pReport = GetReport();
    return pReport ? pReport->GetTextIndent() : 0;
}

void CBericht_Textdef::AppendHtmlParagraph(CString& html) const
{
    html += L"<p>" + StrToHtml(GetDisplayText()) + L"</p>\n";
}

void CBericht_Textdef::AppendRtfParagraph(CString& rtf, const wchar_t* controlWords, const wchar_t* end) const
{
    // \pard resets the paragraph settings, so the indent of the entry before does not carry over.
    rtf += L"\\pard";
    rtf += controlWords;
    rtf.AppendFormat(L"\\li%d ", GetTextIndent());
    rtf += EscapeRtfText(GetDisplayText());
    rtf += end;
}

void CBericht_Textdef::AppendRtf(CString& rtf) const
{
    AppendRtfParagraph(rtf, L"", L"\\par ");
}

void CBericht_Textdef::AppendLatex(CString& latex) const
{
    latex += ToLatex(m_Text) + L"\\par\n ";
}

void CBericht_Textdef::AppendBodyLines(CStringArray& lines) const
{
    const int textIndent = GetTextIndent();
    CStringArray cut;
    // Only the text indent narrows the wrap width; the blanks for m_Indent are added afterwards.
    // With a text indent of 10 and m_Indent at 40, the text is wrapped at 70 and set behind 12
    // blanks, so a line can reach 82 characters.
    AppendReportLines(GetDisplayText(), plainLineWidth - textIndent, cut);
    const CString blanks(L' ', textIndent + IndentBlanks(m_Indent));
    for (INT_PTR i = 0; i < cut.GetSize(); ++i)
        lines.Add(blanks + cut[i]);
    lines.Add(CString());
}

void CBericht_Textdef::AppendTextLines(CStringArray* pLines, int /*flag*/) const
{
    if (pLines)
        AppendBodyLines(*pLines);
}
