// The main window's commands on the marked tree entry and on many marked documents.

#include "app/ui/MainFrame.h"

#include "documents/DocumentMenuSeams.h"
#include "documents/Dokumentendatei.h"
#include "documents/ui/Dokumentendatei_Dialog.h"
#include "folders/NameDesOrdners.h"
#include "folders/Ordner.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ActiveTreeLookups.h"
#include "model/CurrentDocument.h"
#include "model/LastBinder.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/UpWalkVisitors.h"
#include "options/Options.h"
#include "platform/MessageBox.h"
#include "shell/AiCommands.h"
#include "shell/MainOp.h"
#include "shell/MarkedRecord.h"
#include "shell/ShellPanes.h"
#include "app/commands/DocumentBatchCommands.h"
#include "app/commands/FileListClipboard.h"
#include "app/commands/MarkedEntryCommands.h"
#include "app/ui/MainApp.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/ProgressWnd.h"

#include <wx/utils.h>

namespace
{
// Makes a new visitor for each call and sends it from the entry towards the top, so a command
// needs only to name its visitor type. Without an entry nothing is sent.
template <class Visitor>
void SendUp(CTreeEntry* pEntry)
{
    if (pEntry == nullptr)
        return;
    Visitor visitor;
    pEntry->AcceptToTop(&visitor);
}

// The active project: the selected entry of the active tree view, else the active
// child's root record; its top document.
CTreeDocument* ActiveProject()
{
    CTreeEntry* pEntry = GetSelectedTreeEntry();
    // The active child's document counts only when no entry is selected; the root document of a
    // selected entry is returned as it is, even if null.
    return pEntry != nullptr ? pEntry->GetRootDocument() : GetActiveTreeDocument();
}

void SelectKept(CTreeEntry* pEntry)
{
    // Callers pass pointers that were kept from earlier, so IsValidPtr is asked before the entry
    // is used.
    if (pEntry != nullptr && IsValidPtr(pEntry))
        MarkInViews(pEntry, 1);
}

bool IsDocument(CTreeEntry* pEntry)
{
    return pEntry != nullptr && pEntry->IsKindOf(RUNTIME_CLASS(CDokumentendatei));
}

// Switches the folders' reconciling off while it lives, back on whatever happens.
class CReconcileOff
{
public:
    CReconcileOff() { g_MainOp.RefillReconcileSwitch = FALSE; }
    // The switch is set to TRUE and not to the value found before, so these objects must not be
    // nested: the inner one would end the outer one's effect early.
    ~CReconcileOff() { g_MainOp.RefillReconcileSwitch = TRUE; }
    CReconcileOff(const CReconcileOff&) = delete;
    CReconcileOff& operator=(const CReconcileOff&) = delete;
};
} // namespace

// The handlers look up the marked record when they run, not when they are entered, so each acts on
// the mark of that moment. Most pass it on untested, and the called function receives null when
// nothing is marked.
void CMainFrame::EnterMarkedEntryCommands()
{
    EnterCommand(6093, [] { RunDeleteCommand(GetMarkedRecord(), false); });
    EnterCommand(2000, [] { RunDeleteCommand(GetMarkedRecord(), true); });
    EnterCommand(6016, [] {
        if (CTreeDocument* pProject = ActiveProject())
            UnmarkAllInProject(pProject->GetRootEntry());
    });
    EnterCommand(6019, [] { SetDocumentsChecked(GetMarkedRecord(), true); });
    EnterCommand(6025, [] { SetDocumentsChecked(GetMarkedRecord(), false); });
    EnterCommand(6045, [] { SendUp<CttEditFile>(GetMarkedRecord()); });
    EnterCommand(6046, [] { SendUp<CttDeleteDocumentItemAndFiles>(GetMarkedRecord()); });
    EnterCommand(6057, [] { SendUp<CttOpenExplorer>(GetMarkedRecord()); });
    EnterCommand(6027, [] { SelectKept(GetLastBinder()); });
    EnterCommand(6031, [] { SelectKept(g_pCurrentDocument); });
    EnterCommand(6052, [] {
        CTreeEntry* pMarked = GetMarkedRecord();
        if (pMarked == nullptr)
            return;
        // The name stays empty unless the option asks for one and the dialog is confirmed;
        // CreateParallelFolder is called either way.
        CString name;
        if (g_Options.GetBei_parallelen_Ordner_Name_per_Dialog_erfassen())
        {
            CNameDesOrdners prompt;
            if (prompt.ShowDialog())
                name = prompt.GetName();
        }
        CreateParallelFolder(pMarked, name);
    });
    EnterCommand(6053, [] { ToggleOnlyCurrentFolders(GetMarkedRecord()); });
    EnterCommand(6056, [this] { NextKeyword(); });
    EnterCommand(6060, [] { SelectNextDocumentInFolder(GetMarkedRecord()); });
    EnterCommand(6064, [] { AttachMarkedAsFollowPagesOfPrevious(GetMarkedRecord()); });
    EnterCommand(6003, [this] { RebuildKeywordIndex(true); });
    EnterCommand(6006, [this] { RebuildKeywordIndex(false); });
    // One id serves two kinds of entry: a document goes to the entered analysis, a folder starts
    // its own batch, which does not depend on AnalyseDocument being entered.
    EnterCommand(6078, [] {
        CTreeEntry* pMarked = GetMarkedRecord();
        if (IsDocument(pMarked) && GetAiCommands().AnalyseDocument)
            GetAiCommands().AnalyseDocument(pMarked);
        else if (auto* pFolder = dynamic_cast<COrdner*>(pMarked))
            pFolder->StartAiBatchAnalysis();
    });
    EnterCommand(6120, [] {
        CTreeEntry* pMarked = GetMarkedRecord();
        if (!IsDocument(pMarked) || !GetAiCommands().NameDocumentThroughChat)
            return;
        // Text recognition, where it is entered, comes before the naming, so that the document's
        // text can be there by then; without it the naming still runs.
        if (GetDocumentRecognitionCommands().EnsureRecognizedText)
            GetDocumentRecognitionCommands().EnsureRecognizedText(pMarked);
        GetAiCommands().NameDocumentThroughChat(pMarked);
    });
}

void CMainFrame::EnterBatchCommands()
{
    EnterCommand(6021, [] { CopyMarkedDocumentsToClipboard(GetActiveTreeDocument()); });
    EnterCommand(6035, [this] {
        CTreeEntry* pMarked = GetMarkedRecord();
        if (pMarked == nullptr)
            return;
        wxBusyCursor wait;
        // The removal gets a factory instead of a finished window: it chooses the title and owns
        // the progress window it receives, while this frame is the parent. The busy cursor lasts
        // until the handler returns.
        RemoveDocumentsMarkedToDelete(pMarked, [this](const CString& title) -> std::unique_ptr<IProgressWindow> {
            return std::make_unique<CProgressWnd>(this, title);
        });
    });
    EnterCommand(6059, [] { MarkDocumentsWithoutTextForRecognition(ActiveProject(), GetMarkedRecord()); });
    EnterCommand(6062, [] { RunOcrForMarkedEntry(ActiveProject(), GetMarkedRecord()); });
}

// Goes to the next hit of the visible search pane and puts the caret into the keyword edit of the
// document form that shows it. Without a visible pane or a further hit that is a tree entry, a
// message appears instead.
void CMainFrame::NextKeyword()
{
    ISearchPane* pSearch = GetShellPanes().GetSearch();
    if (pSearch != nullptr && pSearch->IsVisible())
    {
        // Lives to the end of this block, so reconciling stays off while the hit is selected and
        // marked, and is on again before the message box below opens.
        CReconcileOff reconcileOff;
        if (auto* pRecord = dynamic_cast<CTreeEntry*>(pSearch->SelectNextHit()))
        {
            // The document form that shows the record sets its keyword edit again.
            DocumentFormKeywordEdit = nullptr;
            MarkInViews(pRecord, 0);
            // The pointer was cleared before the marking, so a value found now was set while this
            // record was being shown and does not belong to an earlier form.
            if (CNotifyChangeEdit* pKeywords = DocumentFormKeywordEdit)
            {
                pKeywords->SetFocus();
                const long end = pKeywords->GetLastPosition();
                // Equal start and end select nothing and only place the caret: with 12 characters
                // in the edit, (12, 12) puts it behind the last one, where typing appends.
                pKeywords->SetSelection(end, end);
                pKeywords->ShowPosition(end);
            }
            return;
        }
    }
    AfxMessageBox(LoadResString(1462), MB_OK);
}

void CMainFrame::RebuildKeywordIndex(bool bWholeProject)
{
    // Showing comes before asking for the pane, because a pane's window may be made only when it
    // is first shown.
    ShowPaneInFront(1565);
    IKeywordIndexPane* pIndex = GetShellPanes().GetKeywordIndex();
    if (pIndex == nullptr)
        return;
    // The old entries go before a source is looked for, so the list stays empty when there is no
    // selected or marked entry.
    pIndex->DeleteAllItems();
    if (bWholeProject)
    {
        CTreeEntry* pSelected = GetSelectedTreeEntry();
        CTreeDocument* pTop = pSelected != nullptr ? pSelected->GetRootDocument() : nullptr;
        // The whole project is reached through the selected entry's root document; the other case
        // indexes from the marked record.
        if (pTop != nullptr && pTop->GetRootEntry() != nullptr)
            pIndex->RebuildKeywordIndex(pTop->GetRootEntry());
    }
    else if (CTreeEntry* pMarked = GetMarkedRecord())
        pIndex->RebuildKeywordIndex(pMarked);
}
