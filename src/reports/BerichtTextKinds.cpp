/*
 * Supplies what sets the text kinds apart in font size, RTF, LaTeX and plain text. The RTF forms
 * pass their control words to the base's AppendRtfParagraph, which adds indent and escaped text;
 * the LaTeX forms wrap the escaped text themselves. Font sizes for measuring and drawing come from
 * the report through ReportSize, whereas the RTF sizes are fixed in the control words.
 */
#include "reports/BerichtTextKinds.h"

#include "platform/Arrays.h"
#include "reports/Bericht.h"

namespace
{
// A base size of the entry's report in whole points; 0 outside a report.
int ReportSize(const CBerichteintrag& entry, double (CBericht::*size)() const)
{
    const CBericht* pReport = entry.GetReport();
    // The cast drops the fraction, so a report size of 10.9 gives 10.
    return pReport ? static_cast<int>((pReport->*size)()) : 0;
}
} // namespace

void CBericht_Fetttext::AppendLatex(CString& latex) const
{
    CString text = GetText();
    // EscapeLatex changes its argument in place, so it works on a copy and the entry keeps its
    // text.
    EscapeLatex(text);
    latex += L"{\\bfseries{}" + text + L"}\\par\n";
}

int CBericht_Kleiner_Text::GetBaseFontSize() const
{
    return ReportSize(*this, &CBericht::GetSmallTextSize);
}

void CBericht_Kleiner_Text::AppendRtf(CString& rtf) const
{
    // RTF counts font sizes in half points: \fs16 is 8 points, and the end part returns to \fs20,
    // 10 points, with bold off.
    AppendRtfParagraph(rtf, L"\\f0\\fs16 ", L"\\b0\\fs20\\par ");
}

void CBericht_Kleiner_Text::AppendLatex(CString& latex) const
{
    CString text = GetText();
    EscapeLatex(text);
    latex += L"{\\small{}" + text + L"}\\par\n ";
}

int CBericht_Ueberschrift::GetBaseFontSize() const
{
    return ReportSize(*this, &CBericht::GetHeadingSize);
}

void CBericht_Ueberschrift::AppendRtf(CString& rtf) const
{
    // \fs28 is 14 points; the level-2 heading uses \fs26, 13 points. Both switch bold off again at
    // the end, so it does not run into the next entry.
    AppendRtfParagraph(rtf, L"\\b\\f0\\fs28 ", L"\\b0\\fs20\\par ");
}

void CBericht_Ueberschrift::AppendLatex(CString& latex) const
{
    CString text = GetText();
    EscapeLatex(text);
    latex += L"\\section{" + text + L"}\n\n ";
}

void CBericht_Ueberschrift::AppendTextLines(CStringArray* pLines, int /*flag*/) const
{
    if (!pLines)
        return;
    const CString text = GetDisplayText();
    pLines->Add(text);
    // The underline is as long as the display text, so a size mark does not lengthen it: a
    // five-letter heading with a text indent of 2 gets two blanks and five signs.
    pLines->Add(CString(L' ', GetTextIndent()) + CString(L'=', text.GetLength()));
    pLines->Add(CString());
}

int CBericht_Ueberschrift2::GetBaseFontSize() const
{
    return ReportSize(*this, &CBericht::GetHeading2Size);
}

void CBericht_Ueberschrift2::AppendRtf(CString& rtf) const
{
    AppendRtfParagraph(rtf, L"\\b\\f0\\fs26 ", L"\\b0\\fs20\\par ");
}

void CBericht_Ueberschrift2::AppendLatex(CString& latex) const
{
    CString text = GetText();
    EscapeLatex(text);
    latex += L"\\subsection{" + text + L"}\n\n ";
}

void CBericht_Ueberschrift2::AppendTextLines(CStringArray* pLines, int /*flag*/) const
{
    if (!pLines)
        return;
    const CString text = GetDisplayText();
    pLines->Add(CString());
    pLines->Add(text);
    pLines->Add(CString(L' ', GetTextIndent()) + CString(L'-', text.GetLength()));
}
