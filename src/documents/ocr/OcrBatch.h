#pragma once
// Text recognition of documents in a project through generated shell scripts: the batch
// run over a subtree (several scripts side by side, or one that is waited for) and the
// run of one document, with the reading and copying of the recognised text. The
// recognition mark is set when a document goes into a script, whatever tesseract makes
// of it. Scripts and error files stay in the program's temporary folder. Every script
// has a time limit of its documents' count times the per-document time-out: one that
// runs longer is ended with what it started and reported with the document it hung on.
// User-interface thread only.

#include "model/DocumentVisitors.h"
#include "platform/CString.h"

#include <functional>
#include <string>
#include <vector>

class CDokumentendatei;
class CTreeEntry;
class IProgressWindow;

// What a run hands to tesseract: the program, the folder of its language data and the
// parameter text as the options give it.
struct OcrSettings
{
    CString Program;
    CString TessdataFolder;
    CString Parameters;
};

// The tesseract the options name (an empty option finds an installed one), its data
// folder and the parameters; a test may replace them.
OcrSettings CurrentOcrSettings();
// An empty function restores the options.
void SetOcrSettingsSource(std::function<OcrSettings()> source);

// Starts "/bin/sh <script>": not waiting it answers 0 when started, else ExecFailed;
// waiting it answers the exit code, or ExecFailed after the time-out. A script still
// running after its time-out is ended, and onTimeOut runs on the user-interface thread
// (at once when waited for, else with the next tick of the job list).
DWORD StartOcrScript(const CString& script, bool wait, DWORD timeoutMs, std::function<void()> onTimeOut = {});
// A test's recorder in place of the real start; an empty function restores it.
using OcrScriptStarter = std::function<DWORD(const CString& script, bool wait, DWORD timeoutMs)>;
void SetOcrScriptStarter(OcrScriptStarter starter);

// How long a script may take for each document in it.
constexpr DWORD OcrTimeoutPerDocumentMs = 120 * 1000;
DWORD OcrTimeoutPerDocument();
// Tests shorten it; 0 restores OcrTimeoutPerDocumentMs.
void ReplaceOcrTimeoutPerDocumentForTests(DWORD timeoutMs);

// A document written into a script, with the text file tesseract is to make for it.
struct OcrScriptDocument
{
    CString Image;
    CString TextFile;
};

// The state of one batch run: the counting pass counts, the working pass writes up to
// Limit + 1 documents into each script and starts it.
struct OcrBatchRun
{
    OcrSettings Settings;
    IProgressWindow* Progress = nullptr;
    bool Counting = true;
    int Count = 0;
    int InBatch = 0;
    int Limit = 0;
    bool Open = false;
    CString ScriptPath;
    CString ScriptText;
    // The documents of the open script, in its order.
    std::vector<OcrScriptDocument> ScriptDocuments;
    // Set when a script waited for ran out of time; told once the progress window is gone.
    CString TimeOutText;
};

// The walk of one batch run: the documents it reaches answer through the step that
// RegisterDocumentRecognition installs (AnswerOcrBatch) and go into this run.
class COcrBatchWalk : public CspDoOcrForAllNotRecognizedDocuments
{
public:
    explicit COcrBatchWalk(OcrBatchRun& run);
    OcrBatchRun& GetRun() { return m_Run; }

private:
    OcrBatchRun& m_Run;
};

// The documents' answer to the batch walk: a walk of a run takes the document into its
// run; any other walk of that kind carries no run and finds nothing to write into.
void AnswerOcrBatch(CDokumentendatei& document, CspDoOcrForAllNotRecognizedDocuments& visitor);

// The folder of tesseract's language data for the options.
CString GetTessdataPath();

// One document of either pass; documents that are no tif, jpg or png image, already
// have their text file or are already marked are left out.
void AddToOcrBatch(CDokumentendatei& document, OcrBatchRun& run);
void WriteOcrBatchEntry(CDokumentendatei& document, OcrBatchRun& run, const CString& textFile);
void OpenOcrBatchFile(OcrBatchRun& run);
void WriteOcrBatchLines(CDokumentendatei& document, OcrBatchRun& run, const CString& textFile);
void ReportOcrBatchProgress(OcrBatchRun& run);
// Writes the open script and starts it, waiting when asked to. A script not waited for
// that runs out of time is told with the next tick of the job list.
void StartOcrBatchFile(OcrBatchRun& run, bool wait);

// The batch run over the record and every document below it, two walks of the tree
// under a progress window "Texterkennung...": with the all flag one script, waited for;
// else scripts of a quarter of the documents each, not waited for.
void RunOcrForUnrecognizedDocuments(CTreeEntry* pRecord, bool all);

// The message for a script ended after its time-out: the document it hung on is the first
// whose text file is still missing.
CString OcrTimeOutText(const std::vector<OcrScriptDocument>& documents, DWORD timeoutMs);

// The run of one document, waited for under a progress window that names the document.
// Tesseract's messages are no failure when it ends with 0 and the text file is there; a
// failure is told, once the progress window has gone, with the document and tesseract's
// last line.
void RecognizeText(CDokumentendatei& document);
// False, after saying why, when the program is missing or the file is no image.
bool CheckOcrPreconditions(const CString& program, const CString& image);
// Writes the script and waits for it; the exit code, or ExecFailed with timedOut set.
DWORD RunOcrBatchFile(const OcrSettings& settings, const CString& image, const CString& outputBase,
                      const CString& errorFile, bool& timedOut);
void MarkTextRecognized(CDokumentendatei& document);

// Runs the batch run for the record when it has no text yet and some document of its
// subtree was never handed to recognition.
void EnsureRecognizedText(CTreeEntry* pRecord);
// The recognised text on the clipboard, recognising first when nothing was tried yet.
void CopyRecognizedText(CDokumentendatei& document);
