/*
 * Brings the results of background work to the main window. A worker calls a Post method, which
 * puts numbers into WParam and LParam, moves larger records into an event and queues it to this
 * same object; the event loop then runs the handler bound in the constructor. The handlers store
 * scanned pages, pass on AI answers, keep the status popup and set the message text. The page
 * reports and the closing report of a bridge scan share one record, so its page count runs across
 * both.
 */
#include "options/Options.h"
#include "app/ui/MainFrameReports.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "foundation/system/paths/PathContainment.h"
#include "platform/FileFind.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "shell/AiCommands.h"
#include "shell/MarkedRecord.h"
#include "shell/ScannedPageStoring.h"
#include "shell/ShellPanes.h"
#include "app/ui/OllamaStatusPopup.h"
#include "ui/image/GdiplusBitmap.h"

#include <wx/app.h>
#include <wx/frame.h>

namespace
{
// ExamineEntry answers 0 on success. A path that cannot be examined counts as no file, and so does
// a directory that happens to carry a page file's name.
bool IsRegularFile(const CString& path)
{
    EntryInfo info;
    return ExamineEntry(path, info) == 0 && info.kind == EntryKind::File;
}

// Only a regular file inside the scan's temporary directory is the scan's to delete.
bool IsScanFileToDelete(const CString& path, const CString& folder)
{
    // Without a folder nothing is deleted: an empty one would otherwise become the prefix "/" and
    // match every absolute path.
    if (folder.IsEmpty() || !IsRegularFile(path))
        return false;
    CString prefix = folder;
    // The closing slash makes the comparison end at a directory boundary: with folder "/tmp/a" the
    // prefix is "/tmp/a/", so "/tmp/ab/x.bmp" does not match while "/tmp/a/x.bmp" does.
    if (prefix.Right(1) != L"/")
        prefix += L"/";
    // The text comparison is case-sensitive and looks only at the start of the path; the
    // remainder, "x.bmp" in the example, must also pass the containment check.
    return path.Left(prefix.GetLength()) == prefix && IsInsideDirectory(prefix, path.Mid(prefix.GetLength()));
}

// Once the main window has begun to close it handles no more reports: each is freed
// with its event, as if it had never reached the window.
bool IsClosing(wxWindow* pWindow)
{
    // Destruction of a top-level window is deferred in wxWidgets, so a window that is merely
    // scheduled for it counts as closing too. A null window never does.
    return pWindow != nullptr &&
           (pWindow->IsBeingDeleted() || (wxTheApp != nullptr && wxTheApp->IsScheduledForDestruction(pWindow)));
}

CString PagesStoredText(int nPages)
{
    // Only exactly one page takes the singular; 0 gives "0 Seiten gescannt und gespeichert.".
    if (nPages == 1)
        return L"1 Seite gescannt und gespeichert.";
    CString text;
    text.Format(L"%d Seiten gescannt und gespeichert.", nPages);
    return text;
}
} // namespace

CMainFrameReports::CMainFrameReports(wxWindow* pMainWindow, std::function<void(const CString&)> messageTextSetter)
    : m_pMainWindow(pMainWindow), m_MessageTextSetter(std::move(messageTextSetter))
{
    // The object is both the event target and the handler. A new report type needs its Bind here,
    // or its events are queued and then dropped without effect.
    Bind(EVT_OCR_FINISHED, &CMainFrameReports::OnWorkerOcrFinished, this);
    Bind(EVT_AI_RESULT, &CMainFrameReports::OnWorkerAiResult, this);
    Bind(EVT_AI_BATCH_PROGRESS, &CMainFrameReports::OnWorkerAiBatchProgress, this);
    Bind(EVT_SCAN_PAGE, &CMainFrameReports::OnBridgeScanPage, this);
    Bind(EVT_TWAIN32_DONE, &CMainFrameReports::OnBridgeScanDone, this);
    Bind(EVT_WIA_DONE, &CMainFrameReports::OnWiaScanDone, this);
    Bind(EVT_OLLAMA_STATUS, &CMainFrameReports::OnAiStatus, this);
    Bind(EVT_PROMPT_RESULT, &CMainFrameReports::OnPromptResult, this);
}

// The popup is held by a weak reference only, so it has to be destroyed by hand here. The scan
// status window is owned and goes with its member.
CMainFrameReports::~CMainFrameReports()
{
    // Events still queued are deleted with this handler, and their records with them.
    DestroyAiStatusPopup();
}

// Answering true marks the event as processed before the bound handlers are looked up, so none of
// them can touch the closing window. This covers events only; direct calls such as SetMessageText
// still go through.
bool CMainFrameReports::TryBefore(wxEvent& event)
{
    return IsClosing(m_pMainWindow) || wxEvtHandler::TryBefore(event);
}

// The failed value travels as WParam, and OnWorkerOcrFinished takes exactly 1 as failure. The
// error text may be null; the handler then uses its own wording.
void CMainFrameReports::PostOcrFinished(int failed, std::unique_ptr<CString> pError)
{
    auto* pEvent = new CWorkerReportEvent(EVT_OCR_FINISHED, failed); // owned by the queue
    pEvent->Text = std::move(pError);
    // wxQueueEvent may be called from any thread and takes the event over without cloning it, so
    // the moved text has one owner throughout. The event must not be touched after this call.
    wxQueueEvent(this, pEvent);
}

void CMainFrameReports::PostAiResult(std::unique_ptr<CKiAnalysisResult> pResult)
{
    auto* pEvent = new CWorkerReportEvent(EVT_AI_RESULT); // owned by the queue
    pEvent->AiResult = std::move(pResult);
    wxQueueEvent(this, pEvent);
}

// Done becomes WParam and total becomes LParam; the handler relies on this order.
void CMainFrameReports::PostAiBatchProgress(int done, int total)
{
    wxQueueEvent(this, new CWorkerReportEvent(EVT_AI_BATCH_PROGRESS, done, total));
}

void CMainFrameReports::PostScanPage(int page)
{
    wxQueueEvent(this, new CWorkerReportEvent(EVT_SCAN_PAGE, page));
}

void CMainFrameReports::PostTwain32Done(std::unique_ptr<Twain32ScanResult> pResult)
{
    auto* pEvent = new CWorkerReportEvent(EVT_TWAIN32_DONE); // owned by the queue
    pEvent->Twain32Result = std::move(pResult);
    wxQueueEvent(this, pEvent);
}

void CMainFrameReports::PostWiaDone(std::unique_ptr<WiaScanResult> pResult)
{
    auto* pEvent = new CWorkerReportEvent(EVT_WIA_DONE); // owned by the queue
    pEvent->WiaResult = std::move(pResult);
    wxQueueEvent(this, pEvent);
}

// A show value other than 0 asks for the popup, 0 withdraws one earlier request.
void CMainFrameReports::PostAiStatus(int show, std::unique_ptr<CString> pText)
{
    auto* pEvent = new CWorkerReportEvent(EVT_OLLAMA_STATUS, show); // owned by the queue
    pEvent->Text = std::move(pText);
    wxQueueEvent(this, pEvent);
}

void CMainFrameReports::PostPromptResult(std::unique_ptr<CKiPromptRunResult> pResult)
{
    auto* pEvent = new CWorkerReportEvent(EVT_PROMPT_RESULT); // owned by the queue
    pEvent->PromptResult = std::move(pResult);
    wxQueueEvent(this, pEvent);
}

// Acts at once in the caller's thread, unlike the Post methods. The text is kept before the setter
// runs, so a setter that reads GetMessageText already gets the new one.
void CMainFrameReports::SetMessageText(const CString& text)
{
    m_MessageText = text;
    // Calling an empty std::function would throw, and the constructor's default argument is an
    // empty one.
    if (m_MessageTextSetter)
        m_MessageTextSetter(text);
}

void CMainFrameReports::AddLastScannedDocument(CTreeEntry* pDocument, const CString& pageText, BOOL flag)
{
    if (m_pScanStatus)
        m_pScanStatus->AddRecentDocument(pDocument, pageText, flag);
}

void CMainFrameReports::RefreshScanStatus()
{
    if (m_pScanStatus)
        m_pScanStatus->UpdateModeText();
}

void CMainFrameReports::ShowScanStatus()
{
    // With the option off, a window that already exists is neither refreshed nor shown again.
    if (!g_Options.GetScanStatusDialogAnzeigen())
        return;
    // The window is created once and then reused, so documents added to it stay there when a later
    // scan starts.
    if (m_pScanStatus)
    {
        m_pScanStatus->UpdateModeText();
        if (!m_pScanStatus->IsShown())
            m_pScanStatus->ShowWithoutActivating();
        return;
    }
    m_pScanStatus = CreateScanStatusWindow(m_pMainWindow);
}

COllamaStatusPopup* CMainFrameReports::GetAiStatusPopup() const
{
    return m_pAiStatusPopup.get();
}

// Destroy deletes a top-level window only later, from the event loop. Clearing the reference at
// once makes GetAiStatusPopup answer null immediately, and the next show request builds a new
// popup. Calling this without a popup is fine.
void CMainFrameReports::DestroyAiStatusPopup()
{
    if (COllamaStatusPopup* pPopup = m_pAiStatusPopup.get())
        pPopup->Destroy();
    m_pAiStatusPopup = nullptr;
}

void CMainFrameReports::DestroyScanStatusWindow()
{
    m_pScanStatus.reset();
}

void CMainFrameReports::OnWorkerOcrFinished(CWorkerReportEvent& event)
{
    if (event.WParam == 1)
        SetMessageText(event.Text && !event.Text->IsEmpty() ? *event.Text
                                                            : CString(L"Hintergrund-Texterkennung fehlgeschlagen."));
    else
        SetMessageText(L"Hintergrund-Texterkennung abgeschlossen.");
}

void CMainFrameReports::OnWorkerAiResult(CWorkerReportEvent& event)
{
    const CKiAnalysisResult* pResult = event.AiResult.get();
    if (pResult == nullptr)
        return;
    // Not started and started without success are told apart because only the latter has output or
    // an exit code to show. In both cases the message text is set before the box, which blocks
    // until it is closed.
    if (!pResult->Started)
    {
        SetMessageText(L"KI-Analyse fehlgeschlagen.");
        AfxMessageBox(L"Die KI-Analyse konnte nicht gestartet werden.", MB_OK | MB_ICONERROR);
        return;
    }
    if (!pResult->Success)
    {
        SetMessageText(L"KI-Analyse fehlgeschlagen.");
        CString text = L"Die KI-Analyse hat kein Ergebnis geliefert.";
        // The program's own output explains more than a number, so the exit code appears only when
        // there is no output.
        if (!pResult->Output.IsEmpty())
            text += L"\n\nAusgabe von Ollama:\n" + pResult->Output;
        else
            text.AppendFormat(L"\n(Exit-Code: %lu)", static_cast<unsigned long>(pResult->ExitCode));
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
        return;
    }
    // The result names its document by path, not by pointer, so the record is looked up again
    // here. With nothing marked there is no tree to search and the answer is not applied.
    CTreeEntry* pMarked = GetMarkedRecord();
    if (pMarked != nullptr)
    {
        CDokumentendatei* pTarget = nullptr;
        // The marked document is tried first, which spares the search. Paths are compared without
        // regard to case.
        auto* pMarkedDocument = dynamic_cast<CDokumentendatei*>(pMarked);
        if (pMarkedDocument != nullptr && CString(pMarkedDocument->GetFilePath()).CompareNoCase(pResult->DocumentPath) == 0)
            pTarget = pMarkedDocument;
        else
        {
            // The marked record may lie anywhere in the tree, so the search climbs to the topmost
            // parent and visits the documents from there. The visitor answers true to go on and
            // false at the match.
            CTreeEntry* pTop = pMarked;
            while (pTop->GetParent() != nullptr)
                pTop = pTop->GetParent();
            ForEachDokumentendatei(pTop,
                                   [&](CDokumentendatei* pDocument)
                                   {
                                       if (CString(pDocument->GetFilePath()).CompareNoCase(pResult->DocumentPath) != 0)
                                           return true;
                                       pTarget = pDocument;
                                       return false;
                                   });
        }
        // The preview command is optional and may be unset. If no document has the path any more,
        // the answer is dropped and the closing text still appears.
        if (pTarget != nullptr && GetAiCommands().ApplyKiAnswerWithPreview)
            GetAiCommands().ApplyKiAnswerWithPreview(pTarget, pResult->Answer);
    }
    SetMessageText(L"KI-Analyse abgeschlossen.");
}

void CMainFrameReports::OnWorkerAiBatchProgress(CWorkerReportEvent& event)
{
    CString text;
    // With 3 of 10 the running text appears; 10 of 10 gives the closing one. An empty batch, 0 of
    // 0, counts as completed as well.
    if (event.WParam < event.LParam)
        text.Format(L"KI-Stapelanalyse läuft: %d / %d Dokumente...", event.WParam, event.LParam);
    else
        text.Format(L"KI-Stapelanalyse abgeschlossen (%d Dokumente).", event.LParam);
    SetMessageText(text);
}

bool CMainFrameReports::StorePageFile(const CString& path)
{
    bool bStored = false;
    {
        // The inner block ends the bitmap's life before the method returns. The callers delete the
        // file afterwards, when the bitmap no longer uses it.
        Gdiplus::Bitmap page(path);
        if (page.GetLastStatus() == Gdiplus::Ok && page.GetImage().IsOk())
            bStored = StoreScannedPage(page, static_cast<int>(page.GetBitsPerPixel()));
    }
    return bStored;
}

void CMainFrameReports::OnBridgeScanPage(CWorkerReportEvent& event)
{
    // The directory is empty when no bridge scan is under way, for example after CancelRunningScan
    // has cleared it.
    if (m_BridgeScan.WorkDirectory.IsEmpty())
        return;
    CString path;
    // The number is padded to four digits: page 7 is read from page_0007.bmp. The name has to fit
    // the page_*.bmp pattern with which OnBridgeScanDone collects the rest.
    path.Format(L"%s/page_%04d.bmp", static_cast<const wchar_t*>(m_BridgeScan.WorkDirectory), event.WParam);
    if (!IsRegularFile(path))
        return;
    if (StorePageFile(path))
        ++m_BridgeScan.PagesStored;
    // Deleting the page keeps OnBridgeScanDone from finding it again and storing it twice.
    DeleteFileEntry(path);
    CString text;
    if (m_BridgeScan.PagesStored == 1)
        text = L"1 Seite gescannt (Scanner-Dialog noch geöffnet).";
    else
        text.Format(L"%d Seiten gescannt (Scanner-Dialog noch geöffnet).", m_BridgeScan.PagesStored);
    SetMessageText(text);
}

void CMainFrameReports::OnBridgeScanDone(CWorkerReportEvent& event)
{
    m_bScanRunning = false;
    const Twain32ScanResult* pResult = event.Twain32Result.get();
    // The result's own directory comes first; the shared record steps in only when the report
    // carries no result.
    const CString folder = pResult != nullptr ? pResult->WorkDirectory : m_BridgeScan.WorkDirectory;
    if (!folder.IsEmpty())
    {
        CFileFind find;
        std::vector<CString> pages;
        // FindNextFile reports whether another entry follows, so the current entry is read after
        // that call. The paths are collected first so that no file is deleted while the search is
        // still running.
        for (BOOL found = find.FindFile(folder + L"/page_*.bmp"); found;)
        {
            found = find.FindNextFile();
            if (!find.IsDirectory() && IsRegularFile(find.GetFilePath()))
                pages.push_back(find.GetFilePath());
        }
        find.Close();
        for (const CString& page : pages)
        {
            if (StorePageFile(page))
                ++m_BridgeScan.PagesStored;
            DeleteFileEntry(page);
        }
        RemoveEmptyFolder(folder);
    }
    // Cleared before a failure box can open: the box runs its own event loop, and a page report
    // handled in it then finds no directory and returns.
    m_BridgeScan.WorkDirectory.Empty();
    BringMainWindowToFront();
    // Pages found in the directory have been stored by now even if the bridge failed; the exit
    // code decides only about the messages.
    if (pResult != nullptr && pResult->ExitCode != 0)
    {
        if (!pResult->InfoText.IsEmpty())
            ShowScanFailure(pResult->InfoText);
        SetMessageText(L"32-Bit-TWAIN-Scan fehlgeschlagen.");
    }
    else if (m_BridgeScan.PagesStored != 0)
        SetMessageText(PagesStoredText(m_BridgeScan.PagesStored));
    else
        SetMessageText(L"Scan beendet.");
    RefreshScanStatus();
}

void CMainFrameReports::OnWiaScanDone(CWorkerReportEvent& event)
{
    m_bScanRunning = false;
    const WiaScanResult* pResult = event.WiaResult.get();
    // Handled counts the files delivered, stored only those that were saved. With 3 files of which
    // 2 are saved the text names 2 pages; with no file at all the scan is reported as cancelled.
    int nHandled = 0;
    int nStored = 0;
    if (pResult != nullptr)
    {
        for (const CString& file : pResult->Files)
        {
            if (StorePageFile(file))
                ++nStored;
            // The file list may name files outside the temporary directory, and these are left in
            // place.
            if (IsScanFileToDelete(file, pResult->TemporaryDirectory))
                DeleteFileEntry(file);
            ++nHandled;
        }
        if (!pResult->TemporaryDirectory.IsEmpty())
            RemoveEmptyFolder(pResult->TemporaryDirectory);
    }
    BringMainWindowToFront();
    if (pResult != nullptr && !pResult->Success)
    {
        if (!pResult->ErrorText.IsEmpty())
            ShowScanFailure(pResult->ErrorText);
    }
    else if (nHandled > 0)
        SetMessageText(PagesStoredText(nStored));
    else
        SetMessageText(L"Scan abgebrochen.");
    RefreshScanStatus();
}

void CMainFrameReports::OnAiStatus(CWorkerReportEvent& event)
{
    if (event.WParam != 0)
    {
        // Requests are counted so that overlapping analyses share one popup: after two shows the
        // first hide leaves 1 and the popup stays, the second reaches 0 and destroys it.
        ++m_nAiStatusShows;
        const CString text = event.Text ? *event.Text : CString(L"Ollama KI-Analyse läuft...");
        // The weak reference also turns null when the popup is destroyed by other means, so a
        // further show creates a new one while the count goes on.
        if (m_pAiStatusPopup.get() == nullptr)
        {
            auto* pPopup = new COllamaStatusPopup; // a top-level window: destroyed through Destroy
            if (CreateAiStatusPopup(pPopup, m_pMainWindow, text))
                m_pAiStatusPopup = pPopup;
            else
                delete pPopup;
            return;
        }
        COllamaStatusPopup* pPopup = m_pAiStatusPopup.get();
        LayoutAiStatusPopup(pPopup, m_pMainWindow, text, false);
        pPopup->Refresh();
        pPopup->ShowWithoutActivating();
        return;
    }
    if (m_nAiStatusShows > 0)
    {
        if (--m_nAiStatusShows == 0)
            DestroyAiStatusPopup();
    }
    else
        DestroyAiStatusPopup();
}

void CMainFrameReports::OnPromptResult(CWorkerReportEvent& event)
{
    IPromptTemplatesPane* pPane = GetShellPanes().GetPromptTemplates();
    if (pPane == nullptr)
        return;
    // The result moves from the event into an object the pane takes over, since the event dies
    // after this handler. An event without a result passes null on.
    std::unique_ptr<CKiPromptRunResult> pResult;
    if (event.PromptResult)
        pResult = std::make_unique<CKiPromptRunResult>(std::move(*event.PromptResult));
    pPane->OnPromptResult(std::move(pResult));
}

void CMainFrameReports::BringMainWindowToFront()
{
    auto* pFrame = dynamic_cast<wxTopLevelWindow*>(m_pMainWindow);
    // A minimised or hidden window is left as the user put it.
    if (pFrame != nullptr && pFrame->IsShown() && !pFrame->IsIconized())
        pFrame->Raise();
}

void CMainFrameReports::ShowScanFailure(const CString& text)
{
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}
