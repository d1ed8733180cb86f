#pragma once
// A report printed page by page through the toolkit's printing. The pages are counted
// when the printing is prepared, since the toolkit asks for them right after that and
// before the printing begins; the counting pass measures on the printer's context and
// draws nothing, since a printer context outside a page would print what is drawn.
// Each page is then one layout pass in the printer's device units, and a pass that
// reaches no further page ends the job. The report is not owned and must outlive the
// printout.

#include <wx/print.h>

class CBericht;
struct CanvasDeviceFacts;

class CReportPrintout : public wxPrintout
{
public:
    explicit CReportPrintout(CBericht& report);

    // The entries' hooks, then the counting pass.
    void OnPreparePrinting() override;
    // Pages 1 to the last one known: before the count (the toolkit asks that early too,
    // and keeps to the range) every page a job can hold, then the counted pages, then
    // what each pass found.
    void GetPageInfo(int* pMinPage, int* pMaxPage, int* pPageFrom, int* pPageTo) override;
    bool HasPage(int nPage) override;
    bool OnPrintPage(int nPage) override;
    void OnEndPrinting() override;

    int GetLastPage() const { return m_LastPage; }

private:
    // Sets the context's logical units to the printer's device units, also on the smaller
    // context of a preview, and answers the printer's resolution and page size.
    CanvasDeviceFacts UsePrinterUnits();

    CBericht& m_Report;
    int m_LastPage;
};
