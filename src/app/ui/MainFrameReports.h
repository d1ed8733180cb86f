#pragma once
// The main window's side of the worker reports: it is the report sink and the AI
// batch's progress sink, turns each post into an event queued to itself (so the
// handler runs on the user-interface thread) and handles it there. It keeps what the
// handlers share: the message text, the bridge scan record, the scan-running flag, the
// AI status popup with its show counter and the scan status window. Once the main
// window has begun to close no report is handled any more: each is freed with its event.

#include "folders/AiBatchProgress.h"
#include "shell/MainWindowReports.h"
#include "shell/ScanStatusWindow.h"
#include "app/ui/WorkerReportEvent.h"

#include <wx/event.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>

class COllamaStatusPopup;
class wxWindow;

// The work directory of a running bridge scan and the pages stored from it.
struct BridgeScanRecord
{
    CString WorkDirectory;
    int PagesStored = 0;
};

class CMainFrameReports : public wxEvtHandler, public IMainWindowReports, public IAiBatchProgressSink
{
public:
    // The main window owns this; the message texts go to the setter as well.
    CMainFrameReports(wxWindow* pMainWindow, std::function<void(const CString&)> messageTextSetter = {});
    ~CMainFrameReports() override;

    // Any thread: each queues its event.
    void PostOcrFinished(int failed, std::unique_ptr<CString> pError) override;
    void PostAiResult(std::unique_ptr<CKiAnalysisResult> pResult) override;
    void PostAiBatchProgress(int done, int total) override;
    void PostScanPage(int page) override;
    void PostTwain32Done(std::unique_ptr<Twain32ScanResult> pResult) override;
    void PostWiaDone(std::unique_ptr<WiaScanResult> pResult) override;
    void PostAiStatus(int show, std::unique_ptr<CString> pText) override;
    void PostPromptResult(std::unique_ptr<CKiPromptRunResult> pResult) override;
    void SetAiBatchStatusText(const CString& text) override { SetMessageText(text); }

    void SetMessageText(const CString& text) override;
    void AddLastScannedDocument(CTreeEntry* pDocument, const CString& pageText, BOOL flag) override;
    void RefreshScanStatus() override;
    // The scan command, when a scan starts.
    void ShowScanStatus();

    // The last message text set.
    const CString& GetMessageText() const { return m_MessageText; }
    BridgeScanRecord& GetBridgeScan() { return m_BridgeScan; }
    bool IsScanRunning() const { return m_bScanRunning; }
    void SetScanRunning(bool bRunning) { m_bScanRunning = bRunning; }
    // Null while no popup is shown.
    COllamaStatusPopup* GetAiStatusPopup() const;
    int GetAiStatusShowCount() const { return m_nAiStatusShows; }
    IScanStatusWindow* GetScanStatusWindow() const { return m_pScanStatus.get(); }

    // The closing main window's steps.
    void DestroyAiStatusPopup();
    void DestroyScanStatusWindow();

protected:
    // Lets no report through to a main window that is closing.
    bool TryBefore(wxEvent& event) override;

private:
    void OnWorkerOcrFinished(CWorkerReportEvent& event);
    void OnWorkerAiResult(CWorkerReportEvent& event);
    void OnWorkerAiBatchProgress(CWorkerReportEvent& event);
    void OnBridgeScanPage(CWorkerReportEvent& event);
    void OnBridgeScanDone(CWorkerReportEvent& event);
    void OnWiaScanDone(CWorkerReportEvent& event);
    void OnAiStatus(CWorkerReportEvent& event);
    void OnPromptResult(CWorkerReportEvent& event);

    // Loads the page file, stores it and deletes it; true when stored.
    bool StorePageFile(const CString& path);
    void BringMainWindowToFront();
    void ShowScanFailure(const CString& text);

    wxWindow* m_pMainWindow;
    std::function<void(const CString&)> m_MessageTextSetter;
    CString m_MessageText;
    BridgeScanRecord m_BridgeScan;
    bool m_bScanRunning = false;
    wxWeakRef<COllamaStatusPopup> m_pAiStatusPopup;
    int m_nAiStatusShows = 0;
    std::unique_ptr<IScanStatusWindow> m_pScanStatus;
};
