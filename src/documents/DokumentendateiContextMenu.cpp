// The document's context menu: its items enabled by the command-state answers and the
// registered AI functions, and the dispatch of the chosen command.

#include "documents/DocumentFileContainment.h"
#include "documents/DocumentMenuSeams.h"
#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "documents/RescanRequest.h"
#include "folders/MappeMail.h"
#include "foundation/system/desktop/Clipboard.h"
#include "foundation/system/desktop/MapiMail.h"
#include "foundation/system/jobs/UiLoop.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/processes/Exec.h"
#include "model/TreeDocument.h"
#include "options/Options.h"
#include "platform/CmdUI.h"
#include "platform/MenuCleanup.h"
#include "shell/AiCommands.h"
#include "shell/InfoLine.h"
#include "shell/ShellPanes.h"

#include <optional>

namespace
{
// How long the file manager may take to answer the request to show a file.
constexpr DWORD kShowItemsTimeoutMs = 5000;

// Stands in for a real menu item when a command's state is asked: it keeps what the handler passes
// to Enable and drops check marks, radio marks and texts.
class CEnableAnswer : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { Enabled = bOn; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
    // Starts as TRUE, so an item whose handler never calls Enable stays enabled.
    BOOL Enabled = TRUE;
};

void OpenDocumentFile(CDokumentendatei& document)
{
    // The viewer goes to an empty page before the external program is started on the file.
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->ShowInBrowser(GetProgramFolder() + L"empty.htm");
    WaitWithMessages(800);
    Exec(L"xdg-open", {CString(document.GetFilePath())}, FALSE);
}

void ShowInExplorer(CDokumentendatei& document)
{
    const CString path = WithSingleBackslashAfterColon(document.GetFilePath());
    // The request to the file manager names the file itself. When gdbus ends with anything but 0,
    // xdg-open gets just the folder, and the file is no longer singled out.
    if (ExecConsoleAndWait(L"gdbus", ShowItemsArguments(path), CString(), kShowItemsTimeoutMs) != 0)
        Exec(L"xdg-open", {GetFolderPart(path)}, FALSE);
}

void MailDocument(CDokumentendatei& document)
{
    CString an, betreff, text;
    // A dialog that is not confirmed ends the command before any info text appears or a mail is
    // built.
    if (!RunEMailDialog(an, betreff, text))
        return;
    CString sending = L"Sende E-Mail an %1";
    sending.Replace(L"%1", an);
    ShowInfoText(sending);
    CMapiMail mail;
    mail.AddRecipient(an);
    mail.SetSenderName(g_Options.GetE_Mail_Adresse__zum_Senden_());
    mail.SetSubject(betreff);
    mail.m_NoteText = text;
    mail.AddAttachment(document.GetFilePath());
    // The text that reports the mail as sent appears only after Send has succeeded.
    if (!mail.Send())
        return;
    CString sent = L"Email an %1 gesendet";
    sent.Replace(L"%1", an);
    ShowInfoText(sent);
}

void RescanPage(CDokumentendatei& document)
{
    // The next scan replaces the file.
    if (!ConfirmDocumentFilesOutside(document, {document.GetFilePath()}, L"durch einen neuen Scan ersetzt"))
        return;
    // StartScanThroughMainWindow takes no arguments, so the target travels in the static members
    // of RescanRequest and must be complete before the call.
    RescanRequest::Pending = true;
    RescanRequest::Path = document.GetFilePath();
    if (StartScanThroughMainWindow() == 0)
    {
        // No scan was started. A request left pending would make a later, unrelated scan replace
        // this document's file.
        RescanRequest::Pending = false;
        RescanRequest::Path.Empty();
        return;
    }
    // Reached only once the scan has started; after a failed start the viewer keeps its current
    // file.
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->SetCurrentFile(CString());
}

void NewWiedervorlage(CDokumentendatei& document, CObArray** ppList)
{
    // A view whose form refuses to be left keeps the tree as it is.
    if (RefreshAllTreeViews(document.GetDocument()) == 0)
        return;
    // Filled by PrepareNewWiedervorlage and alive until the function ends. Without a successful
    // preparation it is destroyed uncommitted.
    std::optional<CNewWiedervorlageScope> scope;
    if (PrepareNewWiedervorlage(scope, &document, ppList))
        scope->Commit();
}

void Ensure(CDokumentendatei& document)
{
    // The function may be unregistered; the calling command then goes on without this step.
    if (const auto& ensure = GetDocumentRecognitionCommands().EnsureRecognizedText)
        ensure(&document);
}
} // namespace

// The record owns the returned menu, so the caller must not delete it. The next call on the same
// document destroys it, and null means that the resource could not be loaded.
CMenu* CDokumentendatei::GetContextMenu()
{
    // Kept until the next one is asked for, as the caller shows it.
    std::unique_ptr<CMenu>& pMenu = RareParts().pContextMenu;
    pMenu = std::make_unique<CMenu>();
    if (!pMenu->LoadMenu(DokumentendateiContextMenuId))
    {
        pMenu.reset();
        return nullptr;
    }
    // Both id ranges, 20 ids each, go before the loop below, so it never asks for their state.
    for (UINT id = 13100; id <= 13119; ++id)
        pMenu->DeleteMenu(id, MF_BYCOMMAND);
    for (UINT id = 13200; id <= 13219; ++id)
        pMenu->DeleteMenu(id, MF_BYCOMMAND);
    const AiCommands& ai = GetAiCommands();
    CMenu* pPopup = pMenu->GetSubMenu(0);
    // Walks the direct items of the first popup only; entries of nested submenus are not asked
    // here.
    for (int i = 0; pPopup != nullptr && i < pPopup->GetMenuItemCount(); ++i)
    {
        const UINT id = pPopup->GetMenuItemID(i);
        CEnableAnswer answer;
        OnUpdateCommand(id, &answer);
        // For this id and the two below, the registered function alone decides, overriding what
        // OnUpdateCommand answered.
        if (id == 12549)
            answer.Enabled = GetKiDataApplier() ? TRUE : FALSE;
        if (id == 12550)
            answer.Enabled = ai.AnalyseDocument ? TRUE : FALSE;
        if (id == 12590)
            answer.Enabled = ai.NameDocumentThroughChat ? TRUE : FALSE;
        // Separators report id 0 and submenus UINT(-1). Neither can be addressed by command, so
        // their answer is discarded.
        if (id != 0 && id != UINT(-1))
            pMenu->EnableMenuItem(id, MF_BYCOMMAND | (answer.Enabled ? MF_ENABLED : MF_DISABLED));
    }
    RemoveEmptyMenuItems(pMenu.get());
    return pMenu.get();
}

// The result is 0 for each command, unknown ids included, so it does not tell whether anything was
// done.
int CDokumentendatei::OnCommand(UINT commandId)
{
    const DocumentRecognitionCommands& recognition = GetDocumentRecognitionCommands();
    switch (commandId)
    {
    case 12533: Copy(); break;
    case 12534: RemoveFromTreeAsk(); break;
    case 12535: Paste(); break;
    case 12536: OpenDocumentFile(*this); break;
    // This can end in "delete this", so nothing after the switch may touch a member of the record.
    case 12537: DeleteWithImageFiles(); break;
    case 12538:
        if (IViewerPane* pViewer = GetShellPanes().GetViewer())
            pViewer->PrintViewerImage();
        break;
    case 12539: MailDocument(*this); break;
    case 12540: SaveAsPdf(); break;
    case 12541: CopyTextToClipboardAnsi(WithSingleBackslashAfterColon(GetFilePath())); break;
    case 12542: ShowInExplorer(*this); break;
    case 12543: NewDocumentFromTemplate(); break;
    case 12544: CreateNewVersion(); break;
    case 12545: AttachMarkedSiblingsAsFollowPages(); break;
    case 12546: DetachFromParentDocument(); break;
    case 12547: RescanPage(*this); break;
    case 12548:
        if (recognition.RecognizeText)
            recognition.RecognizeText(*this);
        break;
    case 12549:
        if (GetKiDataApplier())
            GetKiDataApplier()(*this);
        break;
    case 12550:
        // Runs before the registration test, so the text is ensured even when no analysis function
        // is registered.
        Ensure(*this);
        if (GetAiCommands().AnalyseDocument)
            GetAiCommands().AnalyseDocument(this);
        break;
    case 12590:
        Ensure(*this);
        if (GetAiCommands().NameDocumentThroughChat)
            GetAiCommands().NameDocumentThroughChat(this);
        break;
    case 12551:
        Ensure(*this);
        if (recognition.CopyRecognizedText)
            recognition.CopyRecognizedText(*this);
        break;
    // Passes the address of the list pointer rather than the list, which lets the preparation set
    // the member itself.
    case 12552: NewWiedervorlage(*this, &m_pWiedervorlagen); break;
    default: break;
    }
    return 0;
}
