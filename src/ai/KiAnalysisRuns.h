#pragma once
// The background analysis of a document by the model server: the single run of one
// document on the user's demand and the group run of the pages just scanned. What a run
// needs is collected on the user-interface thread into a request; the request's worker
// thread touches no record, asks the server and posts one result to the main window,
// then deletes the request. Runs cannot be cancelled and may overlap.

#include "foundation/system/jobs/Thread.h"
#include "platform/CString.h"

#include <functional>
#include <memory>
#include <vector>

class CDokumentendatei;
struct CKiAnalysisResult;

// A request that deletes itself on its worker once its body has returned.
class CKiRunRequest : public CThread
{
public:
    ~CKiRunRequest() override;

    // Starts the detached worker; the request belongs to it from then on. A thread that
    // cannot be created frees the request and throws std::system_error.
    static void Start(std::unique_ptr<CKiRunRequest> pRequest);

    void Run() final;

protected:
    CKiRunRequest();
    virtual std::unique_ptr<CKiAnalysisResult> Analyse() = 0;

private:
    struct StartGate;
    std::shared_ptr<StartGate> m_pGate;
};

class CKiAnalysisRequest : public CKiRunRequest
{
public:
    CString Text;
    CString Model;
    CString DocumentPath;
    CString SiblingNames;

protected:
    std::unique_ptr<CKiAnalysisResult> Analyse() override;
};

// How the group run looks for a page's text that recognition may still be writing.
struct KiPageWait
{
    std::function<bool(const CString& path)> FileExists;
    std::function<void(unsigned milliseconds)> Sleep;
};
// The file system and the real clock.
KiPageWait SystemPageWait();

class CKiGroupAnalysisRequest : public CKiRunRequest
{
public:
    // The ".txt" side files of the pages, main document first.
    std::vector<CString> PageTextPaths;
    CString DocumentPath;
    CString Model;
    CString SiblingNames;
    KiPageWait Wait = SystemPageWait();

    // The pages' texts, each trimmed, joined by CR LF; a page whose file does not
    // appear within 60 checks 250 ms apart is skipped.
    CString JoinPageTexts() const;

protected:
    std::unique_ptr<CKiAnalysisResult> Analyse() override;
};

inline constexpr unsigned KiPageWaitMs = 250;
inline constexpr int KiPageChecks = 60;

// Tests make thread creation fail: the replacement runs in place of the thread's start
// and may throw; an empty one restores it. The program never calls it.
void ReplaceKiThreadStartForTests(std::function<void()> start);
// Tests see each result a run makes, on the run's thread; an empty function ends that.
// The program never calls it.
void ObserveKiAnalysisResultsForTests(std::function<void(const CKiAnalysisResult*)> made);

// The result of a run, before the server is asked: a failure until it succeeds.
std::unique_ptr<CKiAnalysisResult> NewKiAnalysisResult(const CString& documentPath);

// The document's recognised text, trimmed, that a KI run or chat works on; when there is
// none the user is warned and the text is empty.
CString RecognizedTextForKi(CDokumentendatei& document);
// Recognition first when the document never had it, then the run on its text; a
// document without text only warns. Returns at once.
void StartKiAnalysis(CDokumentendatei& document);
// The group of the open scan group's current document, from its main document on.
void StartKiGroupAnalysis();
// The document's recognised-text file (RecognizedTextFile); its ".txt" beside the file
// when there is none yet.
void AppendOcrTextPath(std::vector<CString>& paths, CDokumentendatei& document);
