/*
 * Runs commands on the subtree of the marked entry, mostly by sending a visitor through it and
 * reporting the visitor's count in a message. Deletion first collects the documents and then
 * deletes them from that list, with the options changed for the time of the run. Recognition
 * checks that the program exists and then goes to the installed runner or, without one, to the
 * documents' own run.
 */
#include "app/commands/DocumentBatchCommands.h"

#include "documents/DocumentDeletion.h"
#include "documents/Dokumentendatei.h"
#include "documents/ocr/OcrBatch.h"
#include "foundation/system/files/Filename.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/DocumentVisitors.h"
#include "model/IProgressWindow.h"
#include "model/TreeDocument.h"
#include "options/Options.h"
#include "platform/MessageBox.h"

namespace
{
OcrRunner& InstalledOcrRunner()
{
    // Created at the first call and shared from then on: SetOcrRunner assigns through the returned
    // reference, RunOcrForMarkedEntry reads it.
    static OcrRunner runner;
    return runner;
}

CString WithNumber(UINT id, const CString& number)
{
    CString text = LoadResString(id);
    // A plain replacement, not a format call, so percent signs in a file path stay as they are.
    text.Replace(L"%s", number);
    return text;
}
// Names the program the options give, or the one searched for.
CString MissingTesseractText()
{
    CString name = g_Options.Gettesseract();
    name.Trim();
    if (name.IsEmpty())
        name = L"tesseract";
    return L"Das Texterkennungsprogramm '" + name +
           L"' wurde nicht gefunden. Bitte bei Extra/Parameter/Texterkennung den Pfad zu tesseract eingeben.";
}
} // namespace

int RemoveDocumentsMarkedToDelete(CTreeEntry* pMarked, const ProgressWindowMaker& makeProgress)
{
    if (pMarked == nullptr)
        return -1;
    CspDeleteDocumentensMarkedToDelete visitor;
    pMarked->Accept(&visitor);
    // Taken before the run; the progress range, the final message and the result all use this
    // number.
    const INT_PTR count = visitor.Documents.GetSize();
    if (count == 0)
    {
        AfxMessageBox(LoadResString(1451), MB_OK);
        return -1;
    }
    // The user's setting is kept aside and put back after the final message; without that the run
    // would leave the confirmation option switched to 1.
    const int remembered = g_Options.GetKeine_Ruckfrage_beim__Loschen_mit_Bilddatei();
    g_Options.SetKeine_Ruckfrage_beim__Loschen_mit_Bilddatei(1);
    {
        // The inner block ends the progress window and then this scope before the final message
        // appears.
        CDeleteWithoutAskingScope withoutAsking;
        std::unique_ptr<IProgressWindow> pProgress = makeProgress ? makeProgress(L"Bearbeite... ") : nullptr;
        if (pProgress)
            pProgress->SetRange(0, static_cast<int>(count));
        DeleteWithImageFilesAll(visitor.Documents, [&](int index, int) {
            if (!pProgress)
                return;
            // The entry is still alive here: the run skips the ones that are gone.
            if (auto* pDocument = dynamic_cast<CDokumentendatei*>(visitor.Documents.GetAt(index)))
                pProgress->SetText(WithNumber(12503, pDocument->GetFilePath()));
            // The position is the index in the collected list, so five documents run from 0 to 4,
            // with gaps where entries were skipped.
            pProgress->SetPos(index);
            pProgress->PumpMessages();
        });
    }
    CString number;
    number.Format(L"%d", static_cast<int>(count));
    AfxMessageBox(WithNumber(1452, number), MB_OK);
    g_Options.SetKeine_Ruckfrage_beim__Loschen_mit_Bilddatei(remembered);
    return static_cast<int>(count);
}

void MarkDocumentsWithoutTextForRecognition(CTreeDocument* pProject, CTreeEntry* pMarked)
{
    if (pProject == nullptr || pProject->GetRootEntry() == nullptr)
        return;
    CspSelectBitmapsWithoutOcrAsOcrReady visitor;
    if (pMarked != nullptr)
        pMarked->Accept(&visitor);
    // Starts as the word for none and is overwritten only by a count other than 0; without a
    // marked entry the visitor never runs and the word stays.
    CString number = LoadResString(1454);
    if (visitor.Count != 0)
        number.Format(L"%d", visitor.Count);
    AfxMessageBox(WithNumber(1455, number), MB_OK);
}

void SetOcrRunner(OcrRunner runner)
{
    // Storing an empty runner brings back the default run.
    InstalledOcrRunner() = std::move(runner);
}

void RunOcrForMarkedEntry(CTreeDocument* pProject, CTreeEntry* pMarked)
{
    if (pProject == nullptr || pMarked == nullptr)
        return;
    const CString program = CurrentOcrSettings().Program;
    if (program.IsEmpty() || !CFilename(program).Exists())
    {
        AfxMessageBox(MissingTesseractText(), MB_OK | MB_ICONERROR);
        return;
    }
    if (InstalledOcrRunner())
        InstalledOcrRunner()(pMarked, false);
    else
        RunOcrForUnrecognizedDocuments(pMarked, false);
}
