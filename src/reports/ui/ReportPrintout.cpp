/*
 * Turns the toolkit's print callbacks into layout passes over a report. Preparing runs the
 * counting pass that sets the last page, and each printed page corrects that number, which
 * GetPageInfo and HasPage then answer from.
 */
#include "reports/ui/ReportPrintout.h"

#include "platform/DC.h"
#include "platform/wx/WxDrawingCanvas.h"
#include "reports/Bericht.h"
#include "reports/ReportPasses.h"

namespace
{
// The greatest page number of a print job.
constexpr int LastPossiblePage = 0x7FFF;
} // namespace

CReportPrintout::CReportPrintout(CBericht& report)
    : wxPrintout(wxT("Bericht")), m_Report(report), m_LastPage(LastPossiblePage)
{
}

CanvasDeviceFacts CReportPrintout::UsePrinterUnits()
{
    CanvasDeviceFacts facts;
    GetPPIPrinter(&facts.dpiX, &facts.dpiY);
    GetPageSizePixels(&facts.width, &facts.height);
    facts.printing = true;
    // A page size of zero gives no scale to work out, so the context then keeps its own units.
    if (facts.width > 0 && facts.height > 0)
        FitThisSizeToPage(wxSize(facts.width, facts.height));
    return facts;
}

void CReportPrintout::OnPreparePrinting()
{
    m_Report.BeginPrinting();
    wxDC* pDC = GetDC();
    // Without a context nothing is counted and the last page stays at 0x7FFF.
    if (pDC == nullptr)
        return;
    CWxDrawingCanvas printer(*pDC, UsePrinterUnits());
    CDC counting(nullptr, &printer);
    m_LastPage = RunCountingPass(m_Report, counting);
}

void CReportPrintout::GetPageInfo(int* pMinPage, int* pMaxPage, int* pPageFrom, int* pPageTo)
{
    *pMinPage = 1;
    *pMaxPage = m_LastPage;
    *pPageFrom = 1;
    *pPageTo = m_LastPage;
}

bool CReportPrintout::HasPage(int nPage)
{
    return nPage >= 1 && nPage <= m_LastPage;
}

bool CReportPrintout::OnPrintPage(int nPage)
{
    wxDC* pDC = GetDC();
    if (pDC == nullptr)
        return false;
    CWxDrawingCanvas canvas(*pDC, UsePrinterUnits());
    CDC dc(&canvas);
    const bool morePages = RunPagePass(m_Report, dc, nPage, IsPreview() ? 1 : 0);
    // If the pass for page 3 reports no further page, the last page becomes 3 and HasPage(4) ends
    // the job, even if the count had promised more.
    m_LastPage = morePages ? m_Report.GetPageCounter() : nPage;
    return true;
}

void CReportPrintout::OnEndPrinting()
{
    m_Report.EndPrinting();
}
