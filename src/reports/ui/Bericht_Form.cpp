#include "reports/ui/Bericht_Form.h"

#include "platform/DC.h"
#include "reports/Bericht.h"
#include "reports/ReportCommands.h"
#include "reports/ui/ReportPrinting.h"

#include <algorithm>

namespace
{
// The page of a drawing on the screen's print context: as large as any report.
constexpr int UnboundedPage = 999999;
constexpr int DrawingWidth = 500;
} // namespace

CBericht_Form::CBericht_Form(UINT nIDTemplate) : CTreeFormView(nIDTemplate)
{
    Bind(wxEVT_MENU, &CBericht_Form::OnPrintCommand, this, ID_FILE_PRINT);
    Bind(wxEVT_MENU, &CBericht_Form::OnPrintCommand, this, ID_FILE_PRINT_DIRECT);
    Bind(wxEVT_MENU, &CBericht_Form::OnPrintPreviewCommand, this, ID_FILE_PRINT_PREVIEW);
}

void CBericht_Form::OnPrintCommand(wxCommandEvent&)
{
    if (CBericht* pReport = GetReport())
        PrintReport(this, *pReport);
}

void CBericht_Form::OnPrintPreviewCommand(wxCommandEvent&)
{
    if (CBericht* pReport = GetReport())
        PreviewReport(this, *pReport);
}

void CBericht_Form::OnDraw(CDC* pDC)
{
    CBericht* pReport = GetReport();
    if (pDC == nullptr || !pDC->IsPrinting() || pReport == nullptr)
        return;
    pReport->SetPosX(0);
    pReport->SetPosY(0);
    pDC->SetMapMode(MM_LOMETRIC);
    pReport->SetPageWidth(UnboundedPage);
    pReport->SetPageHeight(UnboundedPage);
    pReport->SetPageToDraw(1);
    pReport->SetPageCounter(1);
    pReport->SetPreviewFlag(1);
    pReport->DrawPage(pDC);
    // A metric mode counts y upwards: the drawing reaches down to minus y.
    SetVirtualSize(DrawingWidth, std::max(0, -pReport->GetPosY()));
}
