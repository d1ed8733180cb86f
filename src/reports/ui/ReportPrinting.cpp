/*
 * Sends a report to the default printer or into a preview window. Both routes take their settings
 * from the installed source and build a CReportPrintout, through which the toolkit then asks for
 * the pages.
 */
#include "reports/ui/ReportPrinting.h"

#include "foundation/text/stringtables/StringTable.h"
#include "platform/MessageBox.h"
#include "reports/ui/ReportPrintout.h"

#include <wx/cmndata.h>
#include <wx/print.h>

#include <utility>

namespace
{
constexpr UINT NoPrinterStringId = 19724;

ReportPrintDataSource& PrintDataSource()
{
    static ReportPrintDataSource source;
    return source;
}

wxPrintDialogData DefaultPrinterData()
{
    const ReportPrintDataSource& source = PrintDataSource();
    // Calling an empty std::function would throw, so the source is tested first. Its null answer
    // leads to the toolkit's defaults as well.
    const wxPrintData* pData = source ? source() : nullptr;
    return pData != nullptr ? wxPrintDialogData(*pData) : wxPrintDialogData();
}
} // namespace

void SetReportPrintDataSource(ReportPrintDataSource source)
{
    PrintDataSource() = std::move(source);
}

void PrintReport(wxWindow* pParent, CBericht& report)
{
    wxPrintDialogData data = DefaultPrinterData();
    CReportPrintout printout(report);
    wxPrinter printer(&data);
    if (!printer.Print(pParent, &printout, false) && wxPrinter::GetLastError() == wxPRINTER_ERROR)
        AfxMessageBox(LoadResString(NoPrinterStringId));
}

void PreviewReport(wxWindow* pParent, CBericht& report)
{
    wxPrintDialogData data = DefaultPrinterData();
    // The preview owns both printouts.
    auto* pPreview = new wxPrintPreview(new CReportPrintout(report), new CReportPrintout(report), &data);
    // Deleting the preview frees both printouts with it, so they must not be deleted separately.
    if (!pPreview->IsOk())
    {
        delete pPreview;
        AfxMessageBox(LoadResString(NoPrinterStringId));
        return;
    }
    // The frame stays open after this function returns and its printouts refer to the report, so
    // the report has to live until the frame is closed.
    auto* pFrame =
        new wxPreviewFrame(pPreview, pParent, wxT("Bericht")); // a top-level window; owns the preview
    pFrame->Initialize();
    pFrame->Show();
}
