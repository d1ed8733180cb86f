#include "documents/ocr/OcrBatch.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "documents/RecognizedText.h"
#include "documents/ocr/OcrScripts.h"
#include "foundation/system/desktop/Clipboard.h"
#include "foundation/system/files/Filename.h"
#include "foundation/system/files/TempFileNames.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/processes/Exec.h"
#include "model/IProgressWindow.h"
#include "model/TreeModelShell.h"
#include "model/TreeModifyScope.h"
#include "options/Options.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "scanning/TesseractProgram.h"

#include <fstream>
#include <memory>

namespace
{
const wchar_t* const kNotFoundText =
    L"Tesseract nicht gefunden. Bitte bei Extra/Parameter/Texterkennung den Pfad zu tesseract.exe eingeben.";
const wchar_t* const kNoBitmapText = L"Die Texterkennung funktioniert nur bei einem Bitmapformat. (tif, jpg, png)";
const wchar_t* const kNoTextFileText =
    L"Tesseract hat keine Textdatei erzeugt (bitte Tesseract-Pfad und Parameter '-l deu' in den Optionen prüfen).";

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

bool IsBitmap(const CFilename& path)
{
    return path.HasExtension(L"tif") || path.HasExtension(L"jpg") || path.HasExtension(L"png");
}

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

void WalkRecordAndBelow(CTreeEntry* pRecord, OcrBatchRun& run)
{
    if (auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, pRecord))
        AddToOcrBatch(*pDocument, run);
    ForEachDokumentendatei(pRecord, [&run](CDokumentendatei* pDocument) {
        AddToOcrBatch(*pDocument, run);
        return true;
    });
}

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

std::unique_ptr<IProgressWindow> OpenProgress(const CString& title)
{
    ITreeModelShell* pShell = GetTreeModelShell();
    return pShell != nullptr ? pShell->CreateProgressWindow(title) : nullptr;
}
} // namespace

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

DWORD StartOcrScript(const CString& script, bool wait, DWORD timeoutMs)
{
    if (ScriptStarter())
        return ScriptStarter()(script, wait, timeoutMs);
    if (wait)
        return ExecConsoleAndWait(L"/bin/sh", {script}, CString(), timeoutMs);
    return Exec(L"/bin/sh", {script}, FALSE) ? 0 : ExecFailed;
}

void SetOcrScriptStarter(OcrScriptStarter starter)
{
    ScriptStarter() = std::move(starter);
}

CString GetTessdataPath()
{
    const CString program = LocateTesseract();
    return TesseractDataFolderOf(TesseractFolderOf(program), program, g_Options.GetParameter_tesseract());
}

void AddToOcrBatch(CDokumentendatei& document, OcrBatchRun& run)
{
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
    WriteOcrBatchLines(document, run, textFile);
    ++run.InBatch;
    document.SetWurdeMitTexterkennungBearbeitet(1);
    if (run.InBatch > run.Limit)
        StartOcrBatchFile(run, false);
    ReportOcrBatchProgress(run);
}

void OpenOcrBatchFile(OcrBatchRun& run)
{
    run.ScriptPath = MakeTempFileName(L"sh");
    run.ScriptText = OcrExportLine(run.Settings.TessdataFolder);
    run.InBatch = 0;
    run.Open = true;
}

void WriteOcrBatchLines(CDokumentendatei& document, OcrBatchRun& run, const CString& textFile)
{
    const CString image = document.GetFilePath();
    run.ScriptText += OcrBatchLines(run.InBatch, run.Limit, run.Settings.Program,
                                    ArgumentsFor(run.Settings, image, OutputBaseOf(textFile)));
}

void ReportOcrBatchProgress(OcrBatchRun& run)
{
    ++run.Count;
    if (run.Progress == nullptr)
        return;
    run.Progress->SetPos(run.Count);
    SetProgressText(run.Progress, run.Count, L"Dokumente bearbeitet");
}

void StartOcrBatchFile(OcrBatchRun& run, bool wait)
{
    const DWORD documents = static_cast<DWORD>(run.InBatch);
    run.InBatch = 0;
    run.Open = false;
    if (WriteScript(run.ScriptPath, run.ScriptText))
        StartOcrScript(run.ScriptPath, wait, OcrTimeoutPerDocumentMs * (documents > 0 ? documents : 1));
    run.ScriptText.Empty();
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
    if (pProgress)
        pProgress->SetRange(0, run.Count);
    if (!WasCancelled(run.Progress))
    {
        run.Limit = all ? 99999 : run.Count / 4;
        run.Count = 0;
        run.InBatch = 0;
        run.Counting = false;
        WalkRecordAndBelow(pRecord, run);
    }
    if (run.Open)
        StartOcrBatchFile(run, all);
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

CString BuildOcrCommandLine(const OcrSettings& settings, const CString& image, const CString& outputBase)
{
    return CommandLineText(settings.Program, ArgumentsFor(settings, image, outputBase));
}

DWORD RunOcrBatchFile(const OcrSettings& settings, const CString& image, const CString& outputBase,
                      const CString& errorFile)
{
    const CString script = MakeTempFileName(L"sh");
    if (!WriteScript(script, BuildOcrBatchText(settings.TessdataFolder, settings.Program,
                                               ArgumentsFor(settings, image, outputBase), errorFile)))
        return ExecFailed;
    return StartOcrScript(script, true, OcrTimeoutPerDocumentMs);
}

void MarkTextRecognized(CDokumentendatei& document)
{
    CTreeModifyScope scope(&document);
    document.SetWurdeMitTexterkennungBearbeitet(1);
}

void RecognizeText(CDokumentendatei& document)
{
    const OcrSettings settings = CurrentOcrSettings();
    const CString image = document.GetFilePath();
    if (!CheckOcrPreconditions(settings.Program, image))
        return;
    const CString outputBase = OutputBaseOf(image);
    const CFilename errorFile = MakeTempFileName(L"txt");
    std::unique_ptr<IProgressWindow> pProgress = OpenProgress(L"Texterkennung Tesseract");
    if (pProgress)
    {
        pProgress->SetRange(0, 2);
        pProgress->SetStep(1);
        pProgress->SetText(CString());
    }
    const CString commandLine = BuildOcrCommandLine(settings, image, outputBase);
    if (pProgress)
        pProgress->SetText(commandLine);
    const DWORD exitCode = RunOcrBatchFile(settings, image, outputBase, errorFile);
    if (pProgress)
        pProgress->SetText(commandLine);

    CString errors;
    const bool haveErrors = errorFile.ReadText(errors, 0) && !errors.IsEmpty();
    if (haveErrors)
        AfxMessageBox(errors, MB_OK | MB_ICONERROR);
    else if (exitCode != 0 || !CFilename(outputBase + L".txt").Exists())
        AfxMessageBox(kNoTextFileText, MB_OK | MB_ICONERROR);
    MarkTextRecognized(document);
}

void EnsureRecognizedText(CTreeEntry* pRecord)
{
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
    if (text.IsEmpty() && document.GetWurdeMitTexterkennungBearbeitet() == 0)
    {
        RunOcrForUnrecognizedDocuments(&document, true);
        text = GetRecognizedText(&document);
    }
    CopyTextToClipboard(text);
}
