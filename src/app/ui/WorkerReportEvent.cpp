/*
 * Gives the worker reports their event types and one constructor, which sets the type and the two
 * numbers and leaves the shared records empty for the sender to fill.
 */
#include "app/ui/WorkerReportEvent.h"

wxDEFINE_EVENT(EVT_OCR_FINISHED, CWorkerReportEvent);
wxDEFINE_EVENT(EVT_AI_RESULT, CWorkerReportEvent);
wxDEFINE_EVENT(EVT_AI_BATCH_PROGRESS, CWorkerReportEvent);
wxDEFINE_EVENT(EVT_SCAN_PAGE, CWorkerReportEvent);
wxDEFINE_EVENT(EVT_TWAIN32_DONE, CWorkerReportEvent);
wxDEFINE_EVENT(EVT_WIA_DONE, CWorkerReportEvent);
wxDEFINE_EVENT(EVT_OLLAMA_STATUS, CWorkerReportEvent);
wxDEFINE_EVENT(EVT_PROMPT_RESULT, CWorkerReportEvent);

CWorkerReportEvent::CWorkerReportEvent(wxEventType type, int wParam, int lParam)
    : wxEvent(0, type), WParam(wParam), LParam(lParam)
{
}
