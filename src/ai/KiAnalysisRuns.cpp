/*
 * Runs AI analyses of one document or a whole scan group on worker threads. The two functions that
 * begin a run collect paths or text, sibling names and model on the calling thread and store them
 * in a request, so Analyse works from the request's own fields and not from the document tree.
 * CKiRunRequest::Start hands the request to its worker, where Run calls Analyse and posts the
 * result. The two test hooks are shared without a lock, so they must be set before a run starts.
 */
#include "ai/KiAnalysisRuns.h"

#include "ai/KiPrompts.h"
#include "ai/SiblingDocumentNames.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "documents/RecognizedText.h"
#include "documents/ocr/OcrBatch.h"
#include "foundation/system/files/Filename.h"
#include "foundation/system/files/TextFileReading.h"
#include "foundation/system/paths/PathQueries.h"
#include "model/RecordViewHints.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "shell/MainWindowReports.h"
#include "shell/ScanGroup.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// The worker may end and free its request before the starting thread has left
// StartThread; it waits here until the start is complete. Both hold the gate.
struct CKiRunRequest::StartGate
{
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
};

namespace
{
std::function<void()>& ThreadStartForTests()
{
    static std::function<void()> start;
    return start;
}

std::function<void(const CKiAnalysisResult*)>& ResultObserverForTests()
{
    static std::function<void(const CKiAnalysisResult*)> made;
    return made;
}
} // namespace

// Start calls the function just before StartThread, so one that throws stands in for a failed
// start; an empty one removes the hook.
void ReplaceKiThreadStartForTests(std::function<void()> start)
{
    ThreadStartForTests() = std::move(start);
}

// The observer sees each result as it is created, before any answer is in it, on the thread that
// creates it. The pointer stays owned by the run.
void ObserveKiAnalysisResultsForTests(std::function<void(const CKiAnalysisResult*)> made)
{
    ResultObserverForTests() = std::move(made);
}

CKiRunRequest::CKiRunRequest() : m_pGate(std::make_shared<StartGate>()) {}

CKiRunRequest::~CKiRunRequest() = default;

void CKiRunRequest::Start(std::unique_ptr<CKiRunRequest> pRequest)
{
    // This copy keeps the mutex and condition alive after the worker has deleted the request.
    std::shared_ptr<StartGate> gate = pRequest->m_pGate;
    if (ThreadStartForTests())
        ThreadStartForTests()();
    pRequest->StartThread();
    // Ownership is given up only after StartThread has returned, so an exception before this still
    // frees the request, and before the gate opens, so the worker never deletes it while pRequest
    // holds it.
    static_cast<void>(pRequest.release());
    std::lock_guard lock(gate->mutex);
    gate->open = true;
    gate->opened.notify_all();
}

void CKiRunRequest::Run()
{
    {
        std::shared_ptr<StartGate> gate = m_pGate;
        std::unique_lock lock(gate->mutex);
        // The predicate covers both orders: if Start opened the gate first, the wait returns at
        // once and no notification is missed.
        gate->opened.wait(lock, [&gate] { return gate->open; });
    }
    // The request deletes itself when Run ends, also on an exception, so it must have been created
    // with new.
    std::unique_ptr<CKiRunRequest> self(this);
    PostAiResult(Analyse());
}

std::unique_ptr<CKiAnalysisResult> NewKiAnalysisResult(const CString& documentPath)
{
    auto pResult = std::make_unique<CKiAnalysisResult>();
    pResult->DocumentPath = documentPath;
    // A result counts as failed until TakeAnswer sets the code to 0, so early returns need not set
    // it.
    pResult->ExitCode = 1;
    if (ResultObserverForTests())
        ResultObserverForTests()(pResult.get());
    return pResult;
}

namespace
{
void TakeAnswer(CKiAnalysisResult& result, bool success, const CString& answer, const CString& error)
{
    if (success)
    {
        result.Answer = answer;
        result.Success = 1;
        result.ExitCode = 0;
    }
    else
    {
        result.Output = error;
        result.ExitCode = 1;
    }
}

CString TrimmedModel()
{
    CString model = g_Options.GetKiOllamaModel();
    model.Trim();
    return model;
}

CFilename WithExtension(CFilename path, const wchar_t* extension)
{
    path.SetExtension(extension);
    return path;
}
} // namespace

std::unique_ptr<CKiAnalysisResult> CKiAnalysisRequest::Analyse()
{
    std::unique_ptr<CKiAnalysisResult> pResult = NewKiAnalysisResult(DocumentPath);
    pResult->Started = 1;
    CString answer;
    CString error;
    bool success = OllamaAnalyseDocument(Text, Model, answer, error, SiblingNames);
    TakeAnswer(*pResult, success, answer, error);
    return pResult;
}

KiPageWait SystemPageWait()
{
    return {[](const CString& path) { return FileExists(path) != FALSE; },
            [](unsigned milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }};
}

// Joins the texts in the order of the paths. Missing, unreadable or blank pages are skipped
// without an error: "A", blank and "B" give "A", a line break and "B".
CString CKiGroupAnalysisRequest::JoinPageTexts() const
{
    CString joined;
    for (const CString& path : PageTextPaths)
    {
        // Each page has its own allowance of KiPageChecks sleeps, so the waits for several missing
        // pages add up.
        for (int check = 0; check < KiPageChecks && !Wait.FileExists(path); ++check)
            Wait.Sleep(KiPageWaitMs);
        // The loop may end on a sleep, during which the file can still have appeared, hence one
        // more check.
        if (!Wait.FileExists(path))
            continue;
        CString text;
        if (!ReadTextFile(path, text))
            continue;
        text.Trim();
        if (text.IsEmpty())
            continue;
        if (!joined.IsEmpty())
            joined += L"\r\n";
        joined += text;
    }
    joined.Trim();
    return joined;
}

std::unique_ptr<CKiAnalysisResult> CKiGroupAnalysisRequest::Analyse()
{
    CString text = JoinPageTexts();
    std::unique_ptr<CKiAnalysisResult> pResult = NewKiAnalysisResult(DocumentPath);
    pResult->Started = 1;
    // The model is not asked; the exit code stays 1 and the message goes out in Output.
    if (text.IsEmpty())
    {
        pResult->Output = L"Für die Dokumentgruppe liegt kein erkannter OCR-Text vor.";
        return pResult;
    }
    CString answer;
    CString error;
    bool success = OllamaAnalyseDocument(text, Model, answer, error, SiblingNames);
    if (success)
        // A failed write is not the run's failure: the answer still reaches the preview.
        WithExtension(DocumentPath, L".ki").WriteText(answer);
    TakeAnswer(*pResult, success, answer, error);
    return pResult;
}

// Without a text file yet, the path beside the document is taken, Scan.tif giving Scan.txt, so
// that JoinPageTexts can wait for it.
void AppendOcrTextPath(std::vector<CString>& paths, CDokumentendatei& document)
{
    const CString found = RecognizedTextFile(document);
    paths.push_back(found.IsEmpty() ? CString(WithExtension(document.GetFilePath(), L".txt")) : found);
}

CString RecognizedTextForKi(CDokumentendatei& document)
{
    CString text = GetRecognizedText(&document);
    text.Trim();
    if (text.IsEmpty())
        AfxMessageBox(L"Kein erkannter Text für die KI-Analyse vorhanden.\nBitte prüfen Sie, ob Tesseract "
                      L"eingerichtet ist und Text erkannt wurde.",
                      MB_OK | MB_ICONWARNING);
    return text;
}

void StartKiAnalysis(CDokumentendatei& document)
{
    // A document already marked as recognised is not read again, even if its text is empty; the
    // user then gets the warning from RecognizedTextForKi.
    if (document.GetWurdeMitTexterkennungBearbeitet() == 0)
        RunOcrForUnrecognizedDocuments(&document, true);
    const CString text = RecognizedTextForKi(document);
    if (text.IsEmpty())
        return;
    auto pRequest = std::make_unique<CKiAnalysisRequest>();
    pRequest->Text = text;
    pRequest->DocumentPath = document.GetFilePath();
    pRequest->SiblingNames = CollectSiblingDocumentNames(&document, &document);
    pRequest->Model = TrimmedModel();
    SetMainWindowMessageText(L"KI-Analyse läuft im Hintergrund...");
    CKiRunRequest::Start(std::move(pRequest));
}

void StartKiGroupAnalysis()
{
    CTreeEntry* pCurrent = ScanGroup::ValidMainDocument();
    CDokumentendatei* pMain = dynamic_cast<CDokumentendatei*>(pCurrent);
    if (pMain == nullptr)
        return;
    // Climbs to the topmost document, so starting from any nested page analyses the whole group.
    while (CDokumentendatei* pParent = dynamic_cast<CDokumentendatei*>(pMain->GetParent()))
        pMain = pParent;
    MarkInViews(pMain, 1);
    auto pRequest = std::make_unique<CKiGroupAnalysisRequest>();
    AppendOcrTextPath(pRequest->PageTextPaths, *pMain);
    ForEachDokumentendatei(pMain,
                           [&pRequest, pMain](CDokumentendatei* pPage)
                           {
                               // The main document's path is already first in the list; without
                               // this test its text could be joined twice.
                               if (pPage != pMain)
                                   AppendOcrTextPath(pRequest->PageTextPaths, *pPage);
                               return true;
                           });
    pRequest->DocumentPath = pMain->GetFilePath();
    pRequest->SiblingNames = CollectSiblingDocumentNames(pMain, pMain);
    pRequest->Model = TrimmedModel();
    CString status;
    // The number includes the main document: one with two pages below it reports 3.
    status.Format(L"KI-Analyse für Dokumentgruppe (%d Seiten) läuft im Hintergrund...",
                  static_cast<int>(pRequest->PageTextPaths.size()));
    SetMainWindowMessageText(status);
    CKiRunRequest::Start(std::move(pRequest));
}
