/*
 * Connects the shell's AI commands with the analysis code. RegisterAiRuns fills a table of
 * functions; those that work on one document receive a plain tree record and do nothing when it is
 * no document, and a failed start of an analysis becomes a message. A separate hook carries a
 * document's values into its open form.
 */
#include "ai/ui/AiRunsRegistration.h"

#include "ai/KiAnalysisRuns.h"
#include "ai/KiDataApply.h"
#include "ai/ui/KiAnswerPreview.h"
#include "documents/Dokumentendatei.h"
#include "documents/ocr/OcrBatch.h"
#include "documents/ui/Dokumentendatei_Dialog.h"
#include "platform/MessageBox.h"
#include "shell/AiCommands.h"

#include <system_error>

namespace
{
// Null for a record of another type and for null itself, so the callers' single test covers both.
CDokumentendatei* DocumentOf(CTreeEntry* pRecord)
{
    return dynamic_cast<CDokumentendatei*>(pRecord);
}

void AnalyseDocument(CTreeEntry* pRecord)
{
    CDokumentendatei* pDocument = DocumentOf(pRecord);
    if (pDocument == nullptr)
        return;
    EnsureRecognizedText(pDocument);
    // std::thread throws this type when the system refuses a thread; other exceptions pass on to
    // the caller.
    try
    {
        StartKiAnalysis(*pDocument);
    }
    catch (const std::system_error& error)
    {
        AfxMessageBox(FromUTF8(error.what()), MB_OK | MB_ICONERROR);
    }
}

void AnalyseOpenScanGroup()
{
    try
    {
        StartKiGroupAnalysis();
    }
    catch (const std::system_error& error)
    {
        AfxMessageBox(FromUTF8(error.what()), MB_OK | MB_ICONERROR);
    }
}

void NameThroughChat(CTreeEntry* pRecord)
{
    if (CDokumentendatei* pDocument = DocumentOf(pRecord))
    {
        EnsureRecognizedText(pDocument);
        NameDocumentWithKiChat(*pDocument);
    }
}

void UpdateOpenForm(CDokumentendatei& document)
{
    // Without an open form for this document nothing happens.
    if (CDokumentendatei_Dialog* pForm = FindOpenDokumentendateiForm(&document))
        pForm->ApplyAiValues(document.GetBezeichnung(), document.GetDatum(), document.GetKommentar());
}
} // namespace

void RegisterAiRuns()
{
    AiCommands commands;
    commands.AnalyseDocument = AnalyseDocument;
    commands.NameDocumentThroughChat = NameThroughChat;
    commands.AnalyseOpenScanGroup = AnalyseOpenScanGroup;
    commands.ApplyKiAnswerWithPreview = [](CTreeEntry* pRecord, const CString& answer)
    {
        if (CDokumentendatei* pDocument = DocumentOf(pRecord))
            ApplyKiAnswerWithPreview(*pDocument, answer);
    };
    RegisterAiCommands(std::move(commands));
    SetOpenDocumentFormUpdate(UpdateOpenForm);
}
