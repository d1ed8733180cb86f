#pragma once
// The eight private reports of worker threads to the main window as events of their
// own types. An event owns its record: it is freed with the last copy of the event,
// whether a handler ran or the event was dropped with its target.

#include "shell/MainWindowReports.h"

#include <wx/event.h>

#include <memory>

class CWorkerReportEvent : public wxEvent
{
public:
    CWorkerReportEvent(wxEventType type, int wParam = 0, int lParam = 0);
    wxEvent* Clone() const override { return new CWorkerReportEvent(*this); }

    int WParam = 0;
    int LParam = 0;
    std::shared_ptr<CString> Text;
    std::shared_ptr<CKiAnalysisResult> AiResult;
    std::shared_ptr<Twain32ScanResult> Twain32Result;
    std::shared_ptr<WiaScanResult> WiaResult;
    std::shared_ptr<CKiPromptRunResult> PromptResult;
};

wxDECLARE_EVENT(EVT_OCR_FINISHED, CWorkerReportEvent);       // 0x80D2
wxDECLARE_EVENT(EVT_AI_RESULT, CWorkerReportEvent);          // 0x80D3
wxDECLARE_EVENT(EVT_AI_BATCH_PROGRESS, CWorkerReportEvent);  // 0x80D4
wxDECLARE_EVENT(EVT_SCAN_PAGE, CWorkerReportEvent);          // 0x80D5
wxDECLARE_EVENT(EVT_TWAIN32_DONE, CWorkerReportEvent);       // 0x80D6
wxDECLARE_EVENT(EVT_WIA_DONE, CWorkerReportEvent);           // 0x80D7
wxDECLARE_EVENT(EVT_OLLAMA_STATUS, CWorkerReportEvent);      // 0x80D8
wxDECLARE_EVENT(EVT_PROMPT_RESULT, CWorkerReportEvent);      // 0x80D9
