/*
 * Draws a report in passes that each start from the same position, page size and counters. The
 * counting pass stores the total, which a page pass leaves untouched, so it has to run first when
 * pages need the total.
 */
#include "reports/ReportPasses.h"

#include "platform/DC.h"
#include "reports/Bericht.h"

namespace
{
void StartPass(CBericht& report, CDC& dc, int page)
{
    report.SetPosX(0);
    report.SetPosY(0);
    report.SetPageWidth(dc.GetDeviceCaps(HORZRES));
    report.SetPageHeight(dc.GetDeviceCaps(VERTRES));
    report.SetPageToDraw(page);
    report.SetPageCounter(1);
    report.SetMorePages(0);
}
} // namespace

int RunCountingPass(CBericht& report, CDC& dc)
{
    // StartPass does not touch the preview flag, so counting runs with the value the report
    // already has.
    StartPass(report, dc, 0);
    report.DrawPage(&dc);
    report.SetTotalPages(report.GetPageCounter());
    return report.GetPageCounter();
}

bool RunPagePass(CBericht& report, CDC& dc, int page, int previewFlag)
{
    StartPass(report, dc, page);
    report.SetPreviewFlag(previewFlag);
    report.DrawPage(&dc);
    return report.GetMorePages() != 0;
}
