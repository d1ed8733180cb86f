/*
 * Carries out the registered commands that the child windows send to the main window, and the
 * Ctrl+K key. OnRegisteredCommand compares the id and calls one method per command. Those methods
 * keep no state of their own: each asks anew for the marked record, the active project tree or the
 * viewer, and does nothing when what it needs is absent. An id that is not known here is skipped
 * on to other handlers.
 */
#include "app/ui/MainFrame.h"

#include "documents/Dokumentendatei.h"
#include "folders/Ordner.h"
#include "model/ActiveTreeLookups.h"
#include "model/ProjectTreeView.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "options/Options.h"
#include "shell/AiCommands.h"
#include "shell/MarkedRecord.h"
#include "shell/RegisteredMessages.h"
#include "shell/ShellPanes.h"
#include "app/ui/ProjectChildFrame.h"

namespace
{
CDokumentendatei* MarkedDocument()
{
    // Null both when nothing is marked and when the marked record is not a document, so callers
    // need one test only.
    return dynamic_cast<CDokumentendatei*>(GetMarkedRecord());
}
} // namespace

void CMainFrame::OnRegisteredCommand(wxCommandEvent& event)
{
    const UINT id = static_cast<UINT>(event.GetId());
    if (id == g_nMsgPostCreateWindow)
    {
        PostStartup();
        // Nothing else answers it.
        event.Skip();
        return;
    }
    if (id == g_nMsgCtrlSpacePressed)
        OnCtrlSpacePressed();
    else if (id == g_nMsgDeletePressed)
        OnDeletePressed();
    else if (id == g_nMsgMarkedTreeEntryChanged)
        OnMarkedTreeEntryChanged();
    else if (id == g_nMsgReturnPressed)
        OnReturnPressed();
    else if (id == g_nMsgSelectNext)
        OnSelectNext();
    else if (id == g_nMsgSelectPrev)
    {
    }
    else if (id == g_nMsgSpacePressed)
        OnSpacePressed();
    else
        event.Skip();
}

void CMainFrame::OnRegisteredMessage(wxCommandEvent& event)
{
    if (static_cast<UINT>(event.GetId()) != g_nMsgDocumentPreviewChanged)
    {
        event.Skip();
        return;
    }
    if (IScanInputPane* pScanInput = GetShellPanes().GetScanInput())
        pScanInput->ClearPreviewMark();
}

void CMainFrame::OnCharHook(wxKeyEvent& event)
{
    // Ctrl+K on a document starts its AI analysis; otherwise it reaches the accelerator.
    if (event.GetKeyCode() == 'K' && event.ControlDown() && !event.AltDown())
    {
        if (CDokumentendatei* pDocument = MarkedDocument(); pDocument != nullptr && GetAiCommands().AnalyseDocument)
        {
            GetAiCommands().AnalyseDocument(pDocument);
            // Returning without Skip consumes the key, so the accelerator does not run as well.
            return;
        }
    }
    event.Skip();
}

void CMainFrame::OnCtrlSpacePressed()
{
    CTreeEntry* pMarked = GetMarkedRecord();
    IProjectTreeView* pView = GetActiveProjectTree();
    // An entry without a parent is at the top and has no item above it to collapse.
    if (pMarked == nullptr || pMarked->GetParent() == nullptr || GetActiveTreeDocument() == nullptr || pView == nullptr)
        return;
    CTreeEntry* pParent = pMarked->GetParent();
    if (HTREEITEM hItem = pView->FindItemOfEntry(pParent))
    {
        pView->CollapseItem(hItem);
        pView->RefillItem(hItem);
    }
    // The mark is set last, after the parent's item was collapsed and refilled, and also when the
    // tree has no item for the parent.
    MarkInViews(pMarked, TRUE);
}

void CMainFrame::OnDeletePressed()
{
    // The record is gone afterwards; the marked entry drops it by itself.
    if (CDokumentendatei* pDocument = MarkedDocument())
        pDocument->RemoveFromTreeAsk();
}

void CMainFrame::OnMarkedTreeEntryChanged()
{
    IViewerPane* pViewer = GetShellPanes().GetViewer();
    if (pViewer == nullptr)
        return;
    IProjectTreeView* pView = GetActiveProjectTree();
    // GetSelectedTreeEntry is asked only when there is no project tree; a tree without a current
    // entry passes its null on.
    pViewer->RebuildContextMenu(pView != nullptr ? pView->GetCurrentEntry() : GetSelectedTreeEntry());
}

void CMainFrame::OnReturnPressed()
{
    // The document opens its file with the desktop's program (its command 12536).
    if (CDokumentendatei* pDocument = MarkedDocument())
        pDocument->OnCommand(12536);
}

void CMainFrame::OnSelectNext()
{
    CDokumentendatei* pDocument = MarkedDocument();
    // The list must exist and hold something before its element 0 is read.
    if (pDocument == nullptr || pDocument->GetFolgeseiten() == nullptr || pDocument->GetFolgeseiten()->GetSize() == 0)
        return;
    if (auto* pFirst = dynamic_cast<CTreeEntry*>(pDocument->GetFolgeseiten()->GetAt(0)))
        MarkInViews(pFirst, TRUE);
}

void CMainFrame::OnSpacePressed()
{
    // The option decides whom the space bar serves: when it is off, the key switches the viewer's
    // fit mode and the tree stays as it is.
    if (!g_Options.GetLeertaste_im_Projektbaum_markiert_Dokument_Ordner())
    {
        if (IViewerPane* pViewer = GetShellPanes().GetViewer())
            pViewer->ToggleFitMode();
        return;
    }
    IProjectTreeView* pView = GetActiveProjectTree();
    if (pView == nullptr)
        return;
    if (CTreeEntry* pEntry = pView->GetCurrentEntry())
    {
        // Only documents and folders take a mark here.
        if (pEntry->IsKindOf(RUNTIME_CLASS(CDokumentendatei)) || pEntry->IsKindOf(RUNTIME_CLASS(COrdner)))
        {
            pEntry->ToggleMark();
            // The views are told after the toggle, so that they read the new mark.
            NotifyViewsModified(pEntry);
        }
    }
    // The selection moves on for entries of other kinds too, so repeated presses walk down the
    // tree and mark what can be marked.
    pView->SelectNextVisibleItem();
}
