#pragma once
// The one way worker threads and core code report to the main window. Each private
// report has one post; a posted record belongs to the main window from the moment it is
// posted, and its handler frees it whether or not it runs. The main window registers
// itself when it is created and clears the sink when it closes; without a sink a post
// answers false and the record is freed here. Registering, clearing and posting share
// one lock, so a post never reaches a sink that is gone.

#include "platform/CString.h"

#include <memory>
#include <vector>

class CTreeEntry;

// The answer of one AI analysis of a document file.
struct CKiAnalysisResult
{
    CString DocumentPath;
    CString Answer;
    // Error or diagnostic output of the analysis.
    CString Output;
    unsigned ExitCode = 0;
    // 1 when the analysis could be started.
    unsigned char Started = 0;
    // 1 when an answer was produced.
    unsigned char Success = 0;
};

// The answer of one run of a prompt template.
struct CKiPromptRunResult
{
    CString TemplateName;
    // Carried along, not shown.
    CString Designation;
    CString Model;
    CString Answer;
    CString ErrorText;
    bool Succeeded = false;
};

// What the waiter of the bridge program reports when the program has ended.
struct Twain32ScanResult
{
    // The temporary work directory of the bridge scan.
    CString WorkDirectory;
    CString InfoText;
    // 0 = success.
    int ExitCode = 0;
};

// What the WIA worker reports when its scan has ended.
struct WiaScanResult
{
    // Full paths of the scanned image files.
    std::vector<CString> Files;
    // May be empty; only regular files inside it are deleted by the main window.
    CString TemporaryDirectory;
    CString ErrorText;
    unsigned char Success = 0;
};

class IMainWindowReports
{
public:
    virtual ~IMainWindowReports() = default;

    // Any thread. failed 1 with the error text (or null), else done.
    virtual void PostOcrFinished(int failed, std::unique_ptr<CString> pError) = 0;
    virtual void PostAiResult(std::unique_ptr<CKiAnalysisResult> pResult) = 0;
    virtual void PostAiBatchProgress(int done, int total) = 0;
    // The bridge program wrote the page file with that number.
    virtual void PostScanPage(int page) = 0;
    virtual void PostTwain32Done(std::unique_ptr<Twain32ScanResult> pResult) = 0;
    virtual void PostWiaDone(std::unique_ptr<WiaScanResult> pResult) = 0;
    // show non-zero with the text (null: the default text), 0 hides.
    virtual void PostAiStatus(int show, std::unique_ptr<CString> pText) = 0;
    // A sink without a prompt pane lets the result go.
    virtual void PostPromptResult(std::unique_ptr<CKiPromptRunResult> /*pResult*/) {}

    // User-interface thread only.
    virtual void SetMessageText(const CString& text) = 0;
    virtual void AddLastScannedDocument(CTreeEntry* pDocument, const CString& pageText, BOOL flag) = 0;
    virtual void RefreshScanStatus() = 0;
};

// Null clears the sink; returns once no post is reaching the old one.
void SetMainWindowReports(IMainWindowReports* pSink);
// Whether a main window is there to report to.
bool HasMainWindowReports();

// Each answers false, with the record freed, when no sink is registered.
bool PostOcrFinished(int failed, std::unique_ptr<CString> pError);
bool PostAiResult(std::unique_ptr<CKiAnalysisResult> pResult);
bool PostAiBatchProgressReport(int done, int total);
bool PostScanPage(int page);
bool PostTwain32Done(std::unique_ptr<Twain32ScanResult> pResult);
bool PostWiaDone(std::unique_ptr<WiaScanResult> pResult);
bool PostAiStatus(int show, std::unique_ptr<CString> pText);
bool PostPromptResult(std::unique_ptr<CKiPromptRunResult> pResult);
bool SetMainWindowMessageText(const CString& text);
bool AddLastScannedDocument(CTreeEntry* pDocument, const CString& pageText, BOOL flag);
bool RefreshMainWindowScanStatus();
