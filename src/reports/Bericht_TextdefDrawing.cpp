// A report text on the device context: measured in one line, drawn word by word.

#include "platform/DC.h"
#include "reports/Bericht.h"
#include "reports/Bericht_Textdef.h"
#include "reports/ReportFont.h"

namespace
{
// Centimetres in hundredths of a millimetre, cut to whole units.
LONG CmToHimetric(double cm)
{
    // The cast drops the fraction towards zero instead of rounding: 2.54 cm gives 2540, 1.2345 cm
    // gives 1234.
    return static_cast<LONG>(cm * 1000);
}
} // namespace

void CBericht_Textdef::Measure(CDC* pDC)
{
    if (pDC == nullptr)
        return;
    const CReportFontSelection font(*pDC, GetScaledFontSize(), FW_NORMAL);
    SetMeasuredSize(pDC->GetTextExtent(GetDrawnText()));
}

void CBericht_Textdef::Draw(CDC* pDC)
{
    CBericht* pReport = GetReport();
    if (pDC == nullptr || pReport == nullptr)
        return;
    // A positioned text moves the report's own drawing position, so the start of the line below
    // and whatever reads that position later follow from it.
    if (m_Positioned)
    {
        CSize position(CmToHimetric(m_Left), CmToHimetric(m_Top));
        pDC->HIMETRICtoDP(&position);
        pReport->SetPosX(position.cx);
        pReport->SetPosY(position.cy);
    }
    const CString text = GetDrawnText();
    // The font has to be selected before the first GetTextExtent, since the letter height and the
    // word widths below are measured with it.
    const CReportFontSelection font(*pDC, GetScaledFontSize(), IsBold() ? FW_BOLD : FW_NORMAL);
    const int lineStart = pReport->GetPosX() + m_Indent;
    const int lineEnd = pReport->GetPageWidth() - pReport->GetRightMargin();
    if (!pReport->IsAtPageTop())
        pReport->Advance(pDC, m_SpaceBefore, this);
    const int letterHeight = pDC->GetTextExtent(L"A").cy;
    // Asked for before any word goes out. With 3 lines to keep, a letter height of 20 and 10 units
    // after the text, room for 70 units is requested.
    pReport->EnsureRoom(pDC, m_SpaceAfter + GetKeepLines() * letterHeight, this);
    int lineX = lineStart;
    const int length = text.GetLength();
    int i = 0;
    while (i < length)
    {
        int end = text.Find(L' ', i);
        if (end < 0)
            end = length;
        const CString word = text.Mid(i, end - i);
        const CSize size = pDC->GetTextExtent(word);
        // A word may end exactly at lineEnd. With lineStart 100 and lineEnd 500, a word 60 wide at
        // 450 would reach 510, so it goes to 100 on the next line.
        if (lineEnd < lineX + size.cx)
        {
            lineX = lineStart;
            pReport->Advance(pDC, size.cy, this);
        }
        // The position moves on in every pass, but text goes out only while the pass stands on the
        // page to draw; the test is made for each word, as the position may have moved on since
        // the last one.
        if (!word.IsEmpty() && pReport->GetPageCounter() == pReport->GetPageToDraw())
            pDC->TextOut(lineX, pReport->GetPosY(), word);
        lineX += pDC->GetTextExtent(word + L" ").cx;
        i = end;
        // A run of blanks counts as one, since only a single blank was added to the width.
        // Skipping it also guarantees progress when the text begins with a blank and the word is
        // empty.
        while (i < length && text[i] == L' ')
            ++i;
    }
    // The loop advances only when it wraps, so the height of the last line is added here; an empty
    // text still takes one letter height.
    pReport->Advance(pDC, m_SpaceAfter + letterHeight, this);
}
