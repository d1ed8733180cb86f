/*
 * Drives tesseract through temporary shell scripts, for a subtree or for one document.
 * RunOcrForUnrecognizedDocuments walks the tree twice with one shared OcrBatchRun: the first walk
 * counts, the second appends commands to ScriptText, and StartOcrBatchFile writes and starts the
 * script. A document passes AnswerOcrBatch, AddToOcrBatch and WriteOcrBatchEntry in both walks, so
 * the same filters decide what is counted and what is written. RecognizeText uses no run and
 * builds a script of its own. Both ways meet in StartOcrScript, which starts the child process and
 * applies the time limit.
 */
#include "documents/ocr/OcrBatch.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "documents/RecognizedText.h"
#include "documents/ocr/OcrScripts.h"
#include "foundation/system/desktop/Clipboard.h"
#include "foundation/system/files/Filename.h"
#include "foundation/system/files/TempFileNames.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/processes/ChildProcess.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/text/numbers/DurationTexts.h"
#include "model/IProgressWindow.h"
#include "model/TreeModelShell.h"
#include "model/TreeModifyScope.h"
#include "options/Options.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "scanning/TesseractProgram.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <system_error>
#include <thread>

namespace
{
const wchar_t* const kNotFoundText =
    L"Tesseract nicht gefunden. Bitte bei Extra/Parameter/Texterkennung den Pfad zu tesseract.exe eingeben.";
const wchar_t* const kNoBitmapText = L"Die Texterkennung funktioniert nur bei einem Bitmapformat. (tif, jpg, png)";
const wchar_t* const kNoTextFileText =
    L"Tesseract hat keine Textdatei erzeugt (bitte Tesseract-Pfad und Parameter '-l deu' in den Optionen prüfen).";

// The static inside the function exists from its first use on, and the returned reference lets the
// setter and the readers share it.
std::function<OcrSettings()>& SettingsSource()
{
    static std::function<OcrSettings()> source;
    return source;
}

OcrScriptStarter& ScriptStarter()
{
    static OcrScriptStarter starter;
    return starter;
}

std::atomic<DWORD> g_testTimeoutPerDocumentMs{0};
// Tesseract writes its messages in UTF-8.
constexpr UINT Utf8CodePage = 65001;

// The last line of tesseract's error output that says something.
CString LastLineOf(const CString& text)
{
    CString rest = text;
    // Trailing line ends go first, or the last line would be empty: "A\r\nB\r\n" gives "B".
    // Without any line end the search gives -1, and Mid(0) takes the whole text.
    rest.TrimRight();
    const int lineEnd = std::max(rest.ReverseFind(L'\n'), rest.ReverseFind(L'\r'));
    CString line = rest.Mid(lineEnd + 1);
    line.Trim();
    return line;
}

// Why the run of one document found no text; empty when it did.
CString RecognitionFailure(const CString& image, DWORD exitCode, bool timedOut, const CString& textFile,
                           const CString& errorFile)
{
    // The time-out is asked first because the exit code is then only ExecFailed and says nothing
    // about tesseract. Success needs both exit code 0 and the text file.
    if (timedOut)
        return OcrTimeOutText({{image, textFile}}, OcrTimeoutPerDocument());
    if (exitCode == 0 && CFilename(textFile).Exists())
        return CString();
    CString errors;
    // An unreadable or blank error file leaves lastLine empty, and the general hint about path and
    // parameters is shown instead.
    const CString lastLine =
        CFilename(errorFile).ReadText(errors, Utf8CodePage) ? LastLineOf(errors) : CString();
    return L"Die Texterkennung von „" + image + L"“ ist fehlgeschlagen.\n\n" +
           (lastLine.IsEmpty() ? CString(kNoTextFileText) : L"Tesseract: " + lastLine);
}

// Judges by the extension alone; the file is not opened.
bool IsBitmap(const CFilename& path)
{
    return path.HasExtension(L"tif") || path.HasExtension(L"jpg") || path.HasExtension(L"png");
}

// The path without its extension, as tesseract appends ".txt" itself: "/docs/scan.tif" gives
// "/docs/scan", and the text lands beside the image as "/docs/scan.txt".
CString OutputBaseOf(const CString& path)
{
    return BuildFilename(GetFolderPart(path), GetTitlePart(path));
}

std::vector<CString> ArgumentsFor(const OcrSettings& settings, const CString& image, const CString& outputBase)
{
    return TesseractArguments(image, outputBase, settings.Parameters, TesseractFolderOf(settings.Program));
}

// Written as bytes: a script has no byte-order mark and plain line feeds.
bool WriteScript(const CString& path, const CString& text)
{
    if (path.IsEmpty())
        return false;
    std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
    out << ToUTF8(text);
    return static_cast<bool>(out);
}

bool WasCancelled(IProgressWindow* pProgress)
{
    if (pProgress == nullptr)
        return false;
    // Waiting messages are handled before the flag is read, so that a cancel still in the queue
    // counts. Without a window nothing can be cancelled.
    pProgress->PumpMessages();
    return pProgress->Cancelled() != FALSE;
}

void SetProgressText(IProgressWindow* pProgress, int count, const wchar_t* what)
{
    if (pProgress == nullptr)
        return;
    CString text;
    text.Format(L"%d ", count);
    pProgress->SetText(text + what);
}

// The record and every document below it answer the walk, each in the tree's order.
void WalkRecordAndBelow(CTreeEntry* pRecord, OcrBatchRun& run)
{
    COcrBatchWalk walk(run);
    pRecord->Accept(&walk);
}

// The record is tested by itself and the documents below it through the callback, which answers
// false as soon as one with mark 0 is found.
bool AnyUnmarked(CTreeEntry* pRecord)
{
    auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, pRecord);
    bool unmarked = pDocument != nullptr && pDocument->GetWurdeMitTexterkennungBearbeitet() == 0;
    ForEachDokumentendatei(pRecord, [&unmarked](CDokumentendatei* pBelow) {
        unmarked = unmarked || pBelow->GetWurdeMitTexterkennungBearbeitet() == 0;
        return !unmarked;
    });
    return unmarked;
}

// Null when there is no shell, so users of the window have to test it.
std::unique_ptr<IProgressWindow> OpenProgress(const CString& title)
{
    ITreeModelShell* pShell = GetTreeModelShell();
    return pShell != nullptr ? pShell->CreateProgressWindow(title) : nullptr;
}
} // namespace

COcrBatchWalk::COcrBatchWalk(OcrBatchRun& run) : m_Run(run)
{
    SetProgress(run.Progress);
}

void AnswerOcrBatch(CDokumentendatei& document, CspDoOcrForAllNotRecognizedDocuments& visitor)
{
    if (auto* pWalk = dynamic_cast<COcrBatchWalk*>(&visitor))
        AddToOcrBatch(document, pWalk->GetRun());
}

// An installed source replaces all three values, and the options are then not read. A run calls
// this once and keeps the result, so its scripts share the same settings.
OcrSettings CurrentOcrSettings()
{
    if (SettingsSource())
        return SettingsSource()();
    OcrSettings settings;
    settings.Program = LocateTesseract();
    settings.Parameters = g_Options.GetParameter_tesseract();
    settings.TessdataFolder = GetTessdataPath();
    return settings;
}

void SetOcrSettingsSource(std::function<OcrSettings()> source)
{
    SettingsSource() = std::move(source);
}

DWORD StartOcrScript(const CString& script, bool wait, DWORD timeoutMs, std::function<void()> onTimeOut)
{
    // The replacement gets no onTimeOut, so no time-out is reported while one is installed.
    if (ScriptStarter())
        return ScriptStarter()(script, wait, timeoutMs);
    auto pChild = std::make_shared<ChildProcess>();
    if (!pChild->Start(L"/bin/sh", {script}, CString()))
        return ExecFailed;
    if (!wait)
    {
        // The script runs on its own; a watcher ends it after its time-out.
        try
        {
            // The watcher holds its own share of pChild, which keeps the child object alive after
            // this function has returned. onTimeOut may open a message box, so it is passed to the
            // user-interface thread instead of being called here.
            std::thread(
                [pChild, timeoutMs, onTimeOut]
                {
                    int exitCode = 0;
                    if (!pChild->Wait(timeoutMs, exitCode) && onTimeOut)
                        RunOnUiThread(onTimeOut);
                })
                .detach();
            return 0;
        }
        catch (const std::system_error&)
        {
            // Without a watcher the script is waited for here, under the same limit.
        }
    }
    int exitCode = 0;
    if (pChild->Wait(timeoutMs, exitCode))
        return static_cast<DWORD>(exitCode);
    // Called before the return, so a waiting caller finds whatever onTimeOut sets, such as
    // timedOut or TimeOutText, already in place. It may therefore capture the caller's locals by
    // reference.
    if (onTimeOut)
        onTimeOut();
    return ExecFailed;
}

void SetOcrScriptStarter(OcrScriptStarter starter)
{
    ScriptStarter() = std::move(starter);
}

DWORD OcrTimeoutPerDocument()
{
    const DWORD testTimeout = g_testTimeoutPerDocumentMs.load();
    return testTimeout != 0 ? testTimeout : OcrTimeoutPerDocumentMs;
}

void ReplaceOcrTimeoutPerDocumentForTests(DWORD timeoutMs)
{
    g_testTimeoutPerDocumentMs = timeoutMs;
}

CString OcrTimeOutText(const std::vector<OcrScriptDocument>& documents, DWORD timeoutMs)
{
    if (documents.empty())
        return CString();
    size_t hung = 0;
    // Documents run in script order, so the first missing text file marks the place. The loop
    // stops at the last document at the latest, which keeps the index valid and names that one
    // when all the files exist. With three documents and only the first text present, hung is 1
    // and notReached is 3 - 1 - 1 = 1.
    while (hung + 1 < documents.size() && CFilename(documents[hung].TextFile).Exists())
        ++hung;
    CString text = L"Die Texterkennung von „" + documents[hung].Image + L"“ wurde nach " +
                   SecondsText(timeoutMs) + L" ohne Ende abgebrochen.";
    const size_t notReached = documents.size() - hung - 1;
    if (notReached == 1)
        text += L"\n1 weiteres Dokument dieses Laufs blieb ohne Text.";
    else if (notReached > 1)
        text.AppendFormat(L"\n%zu weitere Dokumente dieses Laufs blieben ohne Text.", notReached);
    return text;
}

CString GetTessdataPath()
{
    const CString program = LocateTesseract();
    return TesseractDataFolderOf(TesseractFolderOf(program), program, g_Options.GetParameter_tesseract());
}

void AddToOcrBatch(CDokumentendatei& document, OcrBatchRun& run)
{
    // Asked for each document, since the walk itself goes on after a cancel; the remaining
    // documents then return here without being counted or written.
    if (WasCancelled(run.Progress))
        return;
    CFilename path = document.GetFilePath();
    if (!IsBitmap(path))
        return;
    CFilename textFile = path;
    textFile.SetExtension(L"txt");
    if (textFile.Exists())
        return;
    CTreeModifyScope scope(&document);
    WriteOcrBatchEntry(document, run, textFile);
}

// Takes a document that passed the file checks and either counts it or puts it into the open
// script, opening one when needed. The mark is set only in the working pass; set while counting,
// it would make the second walk skip the document.
void WriteOcrBatchEntry(CDokumentendatei& document, OcrBatchRun& run, const CString& textFile)
{
    if (document.GetWurdeMitTexterkennungBearbeitet() == 1)
        return;
    if (run.Counting)
    {
        ++run.Count;
        SetProgressText(run.Progress, run.Count, L"Dokumente gefunden");
        return;
    }
    if (!run.Open)
        OpenOcrBatchFile(run);
    // The lines use InBatch as the document's number, so they are written before it is increased:
    // numbers start at 0, and the last document of a full script has the number Limit.
    WriteOcrBatchLines(document, run, textFile);
    run.ScriptDocuments.push_back({document.GetFilePath(), textFile});
    ++run.InBatch;
    document.SetWurdeMitTexterkennungBearbeitet(1);
    if (run.InBatch > run.Limit)
        StartOcrBatchFile(run, false);
    ReportOcrBatchProgress(run);
}

void OpenOcrBatchFile(OcrBatchRun& run)
{
    run.ScriptPath = MakeTempFileName(L"sh");
    // Stands once at the head of the script and holds for every command after it.
    run.ScriptText = OcrExportLine(run.Settings.TessdataFolder);
    run.ScriptDocuments.clear();
    run.InBatch = 0;
    run.Open = true;
}

void WriteOcrBatchLines(CDokumentendatei& document, OcrBatchRun& run, const CString& textFile)
{
    const CString image = document.GetFilePath();
    run.ScriptText += OcrBatchLines(run.InBatch, run.Limit, run.Settings.Program,
                                    ArgumentsFor(run.Settings, image, OutputBaseOf(textFile)));
}

// Count restarts at 0 for the working pass, so it climbs towards the total that the counting pass
// gave the progress range.
void ReportOcrBatchProgress(OcrBatchRun& run)
{
    ++run.Count;
    if (run.Progress == nullptr)
        return;
    run.Progress->SetPos(run.Count);
    SetProgressText(run.Progress, run.Count, L"Dokumente bearbeitet");
}

// Closes the run's open script and starts it. InBatch and Open are reset here, so the next
// document opens a new script under a new name.
void StartOcrBatchFile(OcrBatchRun& run, bool wait)
{
    const DWORD documents = static_cast<DWORD>(run.InBatch);
    run.InBatch = 0;
    run.Open = false;
    // The limit covers the script as a whole: three documents at 120000 ms each give 360000 ms,
    // however the time is spread among them.
    const DWORD timeoutMs = OcrTimeoutPerDocument() * (documents > 0 ? documents : 1);
    // Moved out of the run because the list must outlast it when the script is not waited for.
    const std::vector<OcrScriptDocument> documentsOfScript = std::move(run.ScriptDocuments);
    if (WriteScript(run.ScriptPath, run.ScriptText))
    {
        // A waited script calls back before StartOcrScript returns, so references to the run and
        // the list are still valid. The other callback may come after both are gone and therefore
        // carries copies.
        if (wait)
            StartOcrScript(run.ScriptPath, true, timeoutMs,
                           [&run, &documentsOfScript, timeoutMs]
                           { run.TimeOutText = OcrTimeOutText(documentsOfScript, timeoutMs); });
        else
            StartOcrScript(
                run.ScriptPath, false, timeoutMs,
                [documentsOfScript, timeoutMs]
                { AfxMessageBox(OcrTimeOutText(documentsOfScript, timeoutMs), MB_OK | MB_ICONERROR); });
    }
    run.ScriptText.Empty();
    run.ScriptDocuments.clear();
}

void RunOcrForUnrecognizedDocuments(CTreeEntry* pRecord, bool all)
{
    if (pRecord == nullptr)
        return;
    std::unique_ptr<IProgressWindow> pProgress = OpenProgress(L"Texterkennung...");
    OcrBatchRun run;
    run.Settings = CurrentOcrSettings();
    run.Progress = pProgress.get();
    WalkRecordAndBelow(pRecord, run);
    // The range can be set only now, as the first walk has just found the total.
    if (pProgress)
        pProgress->SetRange(0, run.Count);
    if (!WasCancelled(run.Progress))
    {
        // A script starts once InBatch exceeds Limit, so it holds Limit + 1 documents. Ten
        // documents give 10 / 4 = 2 and scripts of 3, 3, 3 and 1; fewer than four give 0 and one
        // script for each document. The large limit keeps the all run in a single script.
        run.Limit = all ? 99999 : run.Count / 4;
        run.Count = 0;
        run.InBatch = 0;
        run.Counting = false;
        WalkRecordAndBelow(pRecord, run);
    }
    // Starts the last, partly filled script, or the single one of an all run. This happens after a
    // cancel too, because the documents in it already carry the mark.
    if (run.Open)
        StartOcrBatchFile(run, all);
    // The window closes before the message box opens. Only a waited script can have set
    // TimeOutText.
    pProgress.reset();
    if (!run.TimeOutText.IsEmpty())
        AfxMessageBox(run.TimeOutText, MB_OK | MB_ICONERROR);
}

bool CheckOcrPreconditions(const CString& program, const CString& image)
{
    if (program.IsEmpty() || !CFilename(program).Exists())
    {
        AfxMessageBox(kNotFoundText, MB_OK | MB_ICONERROR);
        return false;
    }
    if (!IsBitmap(image))
    {
        AfxMessageBox(kNoBitmapText, MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

// A script that cannot be written gives ExecFailed with timedOut still false, which lets the
// caller tell it from a time-out.
DWORD RunOcrBatchFile(const OcrSettings& settings, const CString& image, const CString& outputBase,
                      const CString& errorFile, bool& timedOut)
{
    timedOut = false;
    const CString script = MakeTempFileName(L"sh");
    if (!WriteScript(script, BuildOcrBatchText(settings.TessdataFolder, settings.Program,
                                               ArgumentsFor(settings, image, outputBase), errorFile)))
        return ExecFailed;
    return StartOcrScript(script, true, OcrTimeoutPerDocument(), [&timedOut] { timedOut = true; });
}

void MarkTextRecognized(CDokumentendatei& document)
{
    CTreeModifyScope scope(&document);
    document.SetWurdeMitTexterkennungBearbeitet(1);
}

// Runs tesseract for one image whether or not it is marked or has a text file. When the
// preconditions fail, the mark stays as it was; after a run it is set even if a failure was
// reported.
void RecognizeText(CDokumentendatei& document)
{
    const OcrSettings settings = CurrentOcrSettings();
    const CString image = document.GetFilePath();
    if (!CheckOcrPreconditions(settings.Program, image))
        return;
    const CString outputBase = OutputBaseOf(image);
    const CFilename errorFile = MakeTempFileName(L"txt");
    DWORD exitCode = ExecFailed;
    bool timedOut = false;
    {
        std::unique_ptr<IProgressWindow> pProgress = OpenProgress(L"Texterkennung Tesseract");
        if (pProgress)
        {
            pProgress->SetRange(0, 2);
            pProgress->SetStep(1);
            pProgress->SetText(GetFileNamePart(image));
        }
        exitCode = RunOcrBatchFile(settings, image, outputBase, errorFile, timedOut);
    }
    // The progress window is gone, so no message can hide behind it.
    const CString failure = RecognitionFailure(image, exitCode, timedOut, outputBase + L".txt", errorFile);
    if (!failure.IsEmpty())
        AfxMessageBox(failure, MB_OK | MB_ICONERROR);
    MarkTextRecognized(document);
}

void EnsureRecognizedText(CTreeEntry* pRecord)
{
    // Text of nothing but white space counts as none. The run below is waited for, so its text
    // files can be read once this returns.
    CString text = GetRecognizedText(pRecord);
    text.Trim();
    if (!text.IsEmpty())
        return;
    if (AnyUnmarked(pRecord))
        RunOcrForUnrecognizedDocuments(pRecord, true);
}

void CopyRecognizedText(CDokumentendatei& document)
{
    CString text = GetRecognizedText(&document);
    text.Trim();
    // A marked document is not recognised again, even without text; the clipboard then gets the
    // empty text. After a run the text is read anew, since the first reading came before the file
    // existed.
    if (text.IsEmpty() && document.GetWurdeMitTexterkennungBearbeitet() == 0)
    {
        RunOcrForUnrecognizedDocuments(&document, true);
        text = GetRecognizedText(&document);
    }
    CopyTextToClipboard(text);
}
