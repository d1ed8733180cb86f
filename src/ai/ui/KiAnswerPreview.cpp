/*
 * Takes an answer text through a preview dialog into a document, and obtains such an answer by way
 * of the clipboard and a chat dialog. The chat route ends in the preview route, so in both the
 * values are applied only after the preview has been confirmed.
 */
#include "ai/ui/KiAnswerPreview.h"

#include "ai/KiAnalysisRuns.h"
#include "ai/KiAnswer.h"
#include "ai/KiDataApply.h"
#include "ai/KiPrompts.h"
#include "ai/SiblingDocumentNames.h"
#include "ai/ui/KiChatDialog.h"
#include "ai/ui/KiPreviewDialog.h"
#include "documents/Dokumentendatei.h"
#include "foundation/system/desktop/Clipboard.h"
#include "platform/MessageBox.h"

#include <wx/app.h>

namespace
{
wxWindow* MainWindow()
{
    return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
}
} // namespace

void ApplyKiAnswerWithPreview(CDokumentendatei& document, const CString& answer)
{
    const KiPreviewTexts texts = KiPreviewTextsOf(answer);
    CKiPreviewDialog dialog(texts.description, texts.fileName, texts.date, texts.summary, MainWindow());
    // OK with no part chosen changes nothing, just like cancelling.
    if (dialog.DoModal() != wxID_OK || dialog.Mode() == KiPreviewNone)
        return;
    ApplyKiPreviewChoice(document, dialog.Mode(), dialog.Description(), dialog.Date(), dialog.Summary());
}

void NameDocumentWithKiChat(CDokumentendatei& document)
{
    const CString text = RecognizedTextForKi(document);
    if (text.IsEmpty())
        return;
    // The document goes in twice: once to find the folder, once to be left out of its own hints.
    const CString prompt = BuildKiChatPrompt(text, CollectSiblingDocumentNames(&document, &document));
    if (!GetClipboard().PlaceText(prompt))
    {
        AfxMessageBox(L"Der Prompt konnte nicht in die Zwischenablage kopiert werden.", MB_OK | MB_ICONERROR);
        return;
    }
    CKiChatDialog dialog(MainWindow());
    if (dialog.DoModal() == wxID_OK)
        ApplyKiAnswerWithPreview(document, dialog.Answer());
}
