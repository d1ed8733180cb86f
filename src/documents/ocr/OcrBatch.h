#pragma once
// Text recognition of documents in a project through generated shell scripts: the batch
// run over a subtree (several scripts side by side, or one that is waited for) and the
// run of one document, with the reading and copying of the recognised text. The
// recognition mark is set when a document goes into a script, whatever tesseract makes
// of it. Scripts and error files stay in the program's temporary folder.
// User-interface thread only.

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
// waiting it answers the exit code, or ExecFailed after the time-out.
using OcrScriptStarter = std::function<DWORD(const CString& script, bool wait, DWORD timeoutMs)>;
DWORD StartOcrScript(const CString& script, bool wait, DWORD timeoutMs);
// An empty function restores the real start.
void SetOcrScriptStarter(OcrScriptStarter starter);

// How long a waited script may take for each document in it.
constexpr DWORD OcrTimeoutPerDocumentMs = 120 * 1000;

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
};

// The folder of tesseract's language data for the options.
CString GetTessdataPath();

// One document of either pass; documents that are no tif, jpg or png image, already
// have their text file or are already marked are left out.
void AddToOcrBatch(CDokumentendatei& document, OcrBatchRun& run);
void WriteOcrBatchEntry(CDokumentendatei& document, OcrBatchRun& run, const CString& textFile);
void OpenOcrBatchFile(OcrBatchRun& run);
void WriteOcrBatchLines(CDokumentendatei& document, OcrBatchRun& run, const CString& textFile);
void ReportOcrBatchProgress(OcrBatchRun& run);
// Writes the open script and starts it, waiting when asked to.
void StartOcrBatchFile(OcrBatchRun& run, bool wait);

// The batch run over the record and every document below it, under a progress window
// "Texterkennung...": with the all flag one script, waited for; else scripts of a
// quarter of the documents each, not waited for.
void RunOcrForUnrecognizedDocuments(CTreeEntry* pRecord, bool all);

// The run of one document, waited for, with its error output shown.
void RecognizeText(CDokumentendatei& document);
// False, after saying why, when the program is missing or the file is no image.
bool CheckOcrPreconditions(const CString& program, const CString& image);
// The command as it is shown.
CString BuildOcrCommandLine(const OcrSettings& settings, const CString& image, const CString& outputBase);
// Writes the script and waits for it; the exit code.
DWORD RunOcrBatchFile(const OcrSettings& settings, const CString& image, const CString& outputBase,
                      const CString& errorFile);
void MarkTextRecognized(CDokumentendatei& document);

// Runs the batch run for the record when it has no text yet and some document of its
// subtree was never handed to recognition.
void EnsureRecognizedText(CTreeEntry* pRecord);
// The recognised text on the clipboard, recognising first when nothing was tried yet.
void CopyRecognizedText(CDokumentendatei& document);
