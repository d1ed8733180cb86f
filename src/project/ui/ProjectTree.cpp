/*
 * Runs the tree column of a project window and keeps the form beside it in step with the selected
 * record. A selection event first asks the old form whether it may be left, then commits it, moves
 * the mark and builds the new form. CProjectTreeUpdates holds the item and record bookkeeping, and
 * its refill counter, together with the suspend counter here, keeps selection changes made by the
 * program from running that sequence. Create must run before the view is used, since it attaches
 * the document, binds the handlers and fills the tree.
 */
#include "project/ui/ProjectTree.h"

#include "foundation/system/jobs/JobDoDelete.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ActiveTreeLookups.h"
#include "model/DocumentNotify.h"
#include "model/ObserverRegistries.h"
#include "model/RestoreSavedInt.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/ViewHints.h"
#include "model/ui/CmdUISimulation.h"
#include "model/ui/TreeFormFactory.h"
#include "model/ui/TreeFormView.h"
#include "platform/Exceptions.h"
#include "platform/Menu.h"
#include "platform/TickCount.h"
#include "platform/ui/RegisteredEvents.h"
#include "platform/wx/WxMenu.h"
#include "project/ORVA_Dokument.h"
#include "shell/MarkedRecord.h"
#include "shell/ProjectTreeWidth.h"
#include "shell/RegisteredMessages.h"
#include "ui/controls/TreeImageList.h"
#include "ui/controls/TreeItemValues.h"
#include "ui/dialogs/MySplitterWnd.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CProjectTree, CTreeViewEx)

namespace
{
// Shared by all project windows: set by Create and on focus, and cleared by the destructor only if
// it still points to the tree being destroyed.
CProjectTree* g_pLastFocusedProjectTree = nullptr;
// The periodic refresh runs on the first tick and then this far apart.
constexpr ULONGLONG kRefreshInterval = 9999999;
// Ticks come once a second so that scrolling during a drag keeps moving; the item refresh waits
// for kRefreshInterval, 9999999 ms or about 2 hours 47 minutes.
constexpr int kRefreshTimerMs = 1000;

wxWindow* MainWindow()
{
    return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
}
} // namespace

CProjectTree* GetLastFocusedProjectTree()
{
    return g_pLastFocusedProjectTree;
}

CProjectTree::CProjectTree() : m_Timer(this), m_DragTimer(this)
{
    // Removes a deleted record's item so that no item keeps a pointer to it. The subscription is
    // keyed by this, which the destructor uses to cancel it.
    SubscribeEntryDeleted(
        [this](CTreeEntry* pEntry, CObject*)
        {
            if (HTREEITEM hItem = m_Updates.FindItemOfEntry(pEntry))
            {
                // Deleting an item can move the selection; OnSelectionChanged returns while a
                // refill is counted, so no commit or form change starts from here.
                CProjectTreeUpdates::RefillScope refill(m_Updates);
                CTreeViewEx::GetTreeControl()->DeleteItem(hItem);
            }
        },
        this);
}

CProjectTree::~CProjectTree()
{
    // The callback captures this, so it has to be gone before the members it uses are destroyed.
    UnsubscribeEntryDeleted(this);
    m_Timer.Stop();
    m_DragTimer.Stop();
    SetMarkedRecord(nullptr);
    if (g_pLastFocusedProjectTree == this)
        g_pLastFocusedProjectTree = nullptr;
    // wxWindow owns its drop target and deletes the old one when another is set, so the target
    // goes while this object's members still exist.
    SetDropTarget(nullptr);
}

// Returns false only when the window cannot be made. A null document is accepted and gives an
// empty tree.
bool CProjectTree::Create(CMySplitterWnd* pSplitter, CTreeDocument* pDocument)
{
    m_pSplitter = pSplitter;
    if (!CTreeViewEx::Create(pSplitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxBORDER_SIMPLE))
        return false;
    if (pDocument != nullptr)
    {
        // The view must be attached before OnInitialUpdate below, which fills the tree from
        // GetTreeDocument().
        pDocument->AddView(this);
        // Owned by the document's observer list; the base view removes it.
        m_pDocumentObserver = new CDocumentNotify([this](CTreeDocument* pChanged) { OnTitleChange(pChanged); }, this);
        pDocument->AddDocumentObserver(m_pDocumentObserver);
    }
    g_pLastFocusedProjectTree = this;
    Bind(wxEVT_TREE_SEL_CHANGED, &CProjectTree::OnSelectionChanged, this);
    Bind(wxEVT_TREE_ITEM_EXPANDING, &CProjectTree::OnItemExpanding, this);
    Bind(wxEVT_TREE_ITEM_COLLAPSING, &CProjectTree::OnItemCollapsing, this);
    Bind(wxEVT_TREE_KEY_DOWN, &CProjectTree::OnKeyDown, this);
    Bind(wxEVT_RIGHT_DOWN, &CProjectTree::OnRightDown, this);
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &CProjectTree::OnActivated, this);
    Bind(wxEVT_MENU, &CProjectTree::OnMenuCommand, this);
    Bind(wxEVT_UPDATE_UI, &CProjectTree::OnUpdateCommandState, this);
    Bind(EVT_REGISTERED_COMMAND, &CProjectTree::OnRegisteredCommand, this);
    Bind(wxEVT_SIZE, &CProjectTree::OnSize, this);
    Bind(wxEVT_TIMER, &CProjectTree::OnTimer, this);
    Bind(wxEVT_TREE_BEGIN_DRAG, &CProjectTree::OnBeginDrag, this);
    Bind(wxEVT_SET_FOCUS,
         [this](wxFocusEvent& event)
         {
             g_pLastFocusedProjectTree = this;
             // Skipped so that the control's own focus handling still runs.
             event.Skip();
         });
    // Comes after the bindings, so the selection made while filling can already reach
    // OnSelectionChanged.
    OnInitialUpdate();
    return true;
}

// Empties and refills the tree, resets the selection and expansion state and starts the refresh
// timer. The resets come before SelectFirstEntry, which depends on m_FirstSelectionDone being 0.
void CProjectTree::OnInitialUpdate()
{
    InstallDropTarget();
    if (g_pTreeImageList != nullptr)
        SetImageList(g_pTreeImageList);
    {
        // Covers only the removal of the old items, so that selection events from it are ignored.
        CProjectTreeUpdates::RefillScope refill(m_Updates);
        DeleteChildItems(TopLevelParent(*this));
    }
    if (CTreeDocument* pDocument = GetTreeDocument())
    {
        if (CTreeEntry* pRoot = pDocument->GetRootEntry())
            pRoot->SetDocument(pDocument);
        pDocument->InsertIntoTree(CTreeViewEx::GetTreeControl());
        FireDocumentOpened(pDocument);
    }
    m_FirstSelectionDone = 0;
    m_Updates.SetExpansionHandling(1);
    m_Updates.SetExpansionHandled(0);
    m_Updates.SetPreCommandBlock(0);
    m_DragScrollDirection = 0;
    m_DragAllowed = 0;
    SelectFirstEntry();
    m_Timer.Start(kRefreshTimerMs);
}

void CProjectTree::SelectFirstEntry()
{
    // The desktop's tree control selects its first entry by itself once it is filled,
    // and that selection is the one the first-selection step takes, so the user's first
    // click already shows its entry's form. This control selects nothing, or selects
    // without telling; the step is taken here.
    if (!GetSelection().IsOk())
    {
        wxTreeItemIdValue cookie;
        const wxTreeItemId first = GetFirstChild(TopLevelParent(*this), cookie);
        if (first.IsOk())
            SelectItem(first);
    }
    // If SelectItem raised its event, OnSelectionChanged has already taken the first selection and
    // set the flag; otherwise it is taken here. Either way it happens once.
    if (!m_FirstSelectionDone && GetSelection().IsOk())
        TakeFirstSelection(HandleOf(GetSelection()));
}

// Neither commits nor replaces a form. Storing hItem as the last selected item gives the next
// selection change an old record to leave.
void CProjectTree::TakeFirstSelection(HTREEITEM hItem)
{
    m_Updates.SelectEntry(m_Updates.GetEntryOfItem(hItem), 1);
    m_DragAllowed = 1;
    m_Updates.SetLastSelectedItem(hItem);
    m_FirstSelectionDone = 1;
}

void CProjectTree::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    m_Updates.OnUpdate(pSender, lHint, pHint);
}

wxTreeItemId CProjectTree::ItemOf(HTREEITEM hItem) const
{
    return CWxTreeControl::ItemOf(hItem);
}

HTREEITEM CProjectTree::HandleOf(const wxTreeItemId& item)
{
    return static_cast<CWxTreeControl*>(CTreeViewEx::GetTreeControl())->HandleOf(item);
}

void CProjectTree::CollapseItem(HTREEITEM hItem)
{
    if (hItem != nullptr)
        Collapse(ItemOf(hItem));
}

// The children are dropped to a placeholder first, so the refill does not add to items that are
// still there.
void CProjectTree::RefillItem(HTREEITEM hItem)
{
    CTreeEntry* pEntry = m_Updates.GetEntryOfItem(hItem);
    m_Updates.CollapseToPlaceholder(hItem, pEntry);
    m_Updates.RefillChildItems(hItem, pEntry);
}

void CProjectTree::SelectNextVisibleItem()
{
    const wxTreeItemId selected = GetSelection();
    if (!selected.IsOk())
        return;
    const wxTreeItemId next = GetNextVisible(selected);
    if (next.IsOk())
        SelectItem(next);
}

// Null when there is no document or it is not a CTreeDocument.
CTreeDocument* CProjectTree::GetTreeDocument()
{
    return DYNAMIC_DOWNCAST(CTreeDocument, GetDocument());
}

// Column 1 is the right one. The cast gives null when the pane there is not a record form, so
// callers have to test the result.
CTreeFormView* CProjectTree::GetFormView() const
{
    if (m_pSplitter == nullptr || m_pSplitter->GetColumnCount() < 2)
        return nullptr;
    return dynamic_cast<CTreeFormView*>(m_pSplitter->GetPane(0, 1));
}

CTreeEntry* CProjectTree::GetFormEntry() const
{
    CTreeFormView* pForm = GetFormView();
    return pForm != nullptr ? pForm->GetEntry() : nullptr;
}

BOOL CProjectTree::CanLeaveCurrentEntry()
{
    CTreeFormView* pForm = GetFormView();
    // The form can outlast its record, so IsValidPtr is asked before anything is called on the
    // record.
    CTreeEntry* pEntry = pForm != nullptr ? pForm->GetEntry() : nullptr;
    // Every form of a live, editable record is asked; the others cannot hold edits.
    if (pEntry != nullptr && IsValidPtr(pEntry) && pEntry->IsEditable())
        return pForm->CanLeave() ? TRUE : FALSE;
    return TRUE;
}

void CProjectTree::ActivateFormPane()
{
    if (CTreeFormView* pForm = GetFormView())
        pForm->SetFocus();
}

// A null target means every view; otherwise only this tree or the form beside it counts.
BOOL CProjectTree::IsMarkTarget(CView* pTargetView)
{
    return pTargetView == nullptr || pTargetView == this ||
                   (GetFormView() != nullptr && pTargetView == static_cast<CView*>(GetFormView()))
               ? TRUE
               : FALSE;
}

BOOL CProjectTree::IsControlKeyDown()
{
    return wxGetKeyState(WXK_CONTROL) ? TRUE : FALSE;
}

void CProjectTree::MakeItemVisible(HTREEITEM hItem)
{
    if (hItem == nullptr)
        return;
    EnsureVisible(ItemOf(hItem));
    // Posted, not done at once, so it runs after the scrolling that EnsureVisible causes. It
    // returns through OnRegisteredCommand, which scrolls to column 0 and leaves the row alone.
    PostRegisteredCommand(this, g_nMsgScrollLeft, this);
}

void CProjectTree::OnBeforeRefill(CTreeEntry* pEntry)
{
    // Lives on the stack, so receivers may use the parameter only during Emit.
    CTreeEntryParameter parameter(pEntry);
    m_BeforeRefillSignal.Emit(&parameter);
}

void CProjectTree::ResetImages()
{
    if (g_pTreeImageList != nullptr)
        SetImageList(g_pTreeImageList);
    Refresh();
    Update();
}

// Writes the form into its record and tells the record, then the other views. With no form or no
// living record there is nothing to write and the answer is TRUE. A changed form marks the
// document modified in any case, but a nonzero force skips the change notifications: the record
// gets OnUnchangedCommit and the form keeps its changed flag.
BOOL CProjectTree::CommitFormToEntryChecked(int force)
{
    CTreeFormView* pForm = GetFormView();
    CTreeEntry* pEntry = pForm != nullptr ? pForm->GetEntry() : nullptr;
    if (pEntry == nullptr || !IsValidPtr(pEntry))
        return TRUE;
    // Puts the previous value back on every way out, including an exception, so a nested commit
    // does not clear the flag for the outer one.
    const RestoreSavedInt committing(g_bCommittingForm, &g_bCommittingForm);
    g_bCommittingForm = 1;
    try
    {
        pEntry->MakeCurrent();
        pForm->UpdateRecord(1);
        const int changed = pForm->GetChanged();
        if (changed)
            if (CTreeDocument* pDocument = GetTreeDocument())
                pDocument->SetModifiedFlag(TRUE);
        pEntry->OnFormTaken(pForm);
        // Taken over from m_Updates, so it is deleted below. ShowFormFor renewed it after filling
        // the form, which lets NotifyChanged compare the record with its state before the edits.
        CTreeEntry* pSnapshot = m_Updates.TakeSnapshot();
        if (!force && changed)
        {
            pEntry->NotifyChanged(pSnapshot);
            pForm->SetChanged(0);
            pEntry->SetModified();
            pEntry->OnAfterCommit();
        }
        else
            pEntry->OnUnchangedCommit();
        if (pSnapshot != nullptr)
            DeleteObjectGuarded(pSnapshot);
        if (CTreeDocument* pDocument = GetTreeDocument())
        {
            // The form is named as the sender, which by MFC convention UpdateAllViews leaves out;
            // it already shows these values. The hint is on the stack and valid only during the
            // call.
            CTreeModify hint(pEntry, pForm);
            pDocument->UpdateAllViews(pForm, kHintEntryModified, &hint);
        }
    }
    catch (CException* e)
    {
        // Framework exceptions are caught by pointer and have to be released with Delete.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

// Leaves the present form in place when the record names no form class, the factory makes none or
// the splitter refuses the new one.
void CProjectTree::ShowFormFor(CTreeEntry* pEntry)
{
    if (pEntry == nullptr || m_pSplitter == nullptr || m_pSplitter->GetColumnCount() < 2)
        return;
    CRuntimeClass* pFormClass = pEntry->GetFormViewClass();
    if (pFormClass == nullptr)
        return;
    // The class name is the factory key, so a form class has to be registered under exactly that
    // name, as RegisterProjectForms does with L"CVerzeichnis_Dialog".
    CTreeFormView* pForm = CreateTreeForm(CString(pFormClass->m_lpszClassName), m_pSplitter, pEntry);
    if (pForm == nullptr)
        return;
    if (!m_pSplitter->ReplaceView(1, pForm))
    {
        // The splitter did not take the form, so it is destroyed here.
        pForm->Destroy();
        return;
    }
    try
    {
        pForm->SetNotificationWindow(this);
        if (CTreeDocument* pDocument = GetTreeDocument())
            pDocument->AddView(pForm);
        // Needs the document attached above, because the form fills itself from here on.
        pForm->OnInitialUpdate();
        pForm->RecalcLayout();
        if (!pEntry->IsEditable())
            pForm->SetEditable(0);
        pForm->wxScrolledWindow::Refresh();
        // Filling the controls can set the changed flag; cleared here, it stands only for the
        // user's edits at the next commit.
        pForm->SetChanged(0);
        // Taken once the form is filled, as the state that the next commit compares with.
        m_Updates.RenewSnapshot(pEntry);
    }
    catch (CException* e)
    {
        // A form that cannot show its record stays empty; the tree goes on.
        e->Delete();
    }
}

// Leaves the old record and enters the new one in a fixed order: ask the form, commit it, tell the
// old record, mark and select the new one, show its form, and only then store the new item as the
// last one. Until that last step GetLastSelectedItem still names the item being left.
void CProjectTree::OnSelectionChanged(wxTreeEvent& event)
{
    // Selection changes made by the program, during a refill or between SuspendSelectionHandling
    // and ResumeSelectionHandling, must not commit or replace the form.
    if (m_Updates.GetRefillCounter() > 0 || m_SelectionSuspended > 0)
        return;
    const HTREEITEM hNew = HandleOf(event.GetItem());
    if (!m_FirstSelectionDone)
    {
        TakeFirstSelection(hNew);
        return;
    }
    wxBusyCursor wait;
    m_DragAllowed = 0;
    const HTREEITEM hLast = m_Updates.GetLastSelectedItem();
    if (!CanLeaveCurrentEntry())
    {
        // The form refused, so the old item is selected again. The scope keeps that SelectItem
        // from entering this handler a second time.
        CProjectTreeUpdates::RefillScope refill(m_Updates);
        if (hLast != nullptr)
            SelectItem(ItemOf(hLast));
        return;
    }
    try
    {
        CTreeEntry* pOld = m_Updates.GetEntryOfItem(hLast);
        CommitFormToEntryChecked(0);
        // Selecting the same item again skips the leave notifications, but its form is still built
        // anew below.
        if (hNew != hLast && pOld != nullptr)
        {
            pOld->OnDeselected();
            FireSelectionChanged(pOld);
        }
        CTreeEntry* pNew = m_Updates.GetEntryOfItem(hNew);
        // Comes before the null test, so an item without a record also clears the program-wide
        // mark.
        SetMarkedRecord(pNew);
        if (pNew == nullptr)
            return;
        m_Updates.SelectEntry(pNew, 1);
        m_DragAllowed = 1;
        m_Updates.ActivateEntry(pNew);
        ShowFormFor(pNew);
        m_Updates.RefreshSelectedItem(pNew);
        m_Updates.SetLastSelectedItem(hNew);
        // Sent last, so a receiver that asks this tree finds the new record, form and last item in
        // place.
        SendRegisteredCommand(MainWindow(), g_nMsgMarkedTreeEntryChanged, this);
    }
    catch (CException* e)
    {
        // The selection stays where the control put it; the rest of the step is lost.
        e->Delete();
    }
}

// Expanding fills the item with its child records; while expansion handling is switched off the
// event passes without that work.
void CProjectTree::OnItemExpanding(wxTreeEvent& event)
{
    if (!m_Updates.GetExpansionHandling())
        return;
    wxBusyCursor wait;
    m_Updates.OnItemExpanding(HandleOf(event.GetItem()), true);
}

void CProjectTree::OnItemCollapsing(wxTreeEvent& event)
{
    // The placeholder's own collapse below comes back here.
    if (!m_Updates.GetExpansionHandling() || m_InCollapse)
        return;
    wxBusyCursor wait;
    // Counts only around the call, so that collapses caused by it return at the test above.
    ++m_InCollapse;
    m_Updates.OnItemExpanding(HandleOf(event.GetItem()), false);
    --m_InCollapse;
    // Collapsing a branch can take the selected item with it and move the selection, so the form
    // is committed and the bookkeeping read again from the control. The form itself is not
    // replaced here.
    if (m_FirstSelectionDone && CanLeaveCurrentEntry())
    {
        CommitFormToEntryChecked(0);
        m_Updates.SelectEntry(GetSelectedEntry(), 1);
        m_DragAllowed = 1;
        m_Updates.SetLastSelectedItem(HandleOf(GetSelection()));
    }
}

// Keys handled here are not skipped, so the control does not act on them as well. Apart from Tab,
// each is reported twice: to the main window as a registered command and to this view's signal.
void CProjectTree::OnKeyDown(wxTreeEvent& event)
{
    const wxKeyEvent& key = event.GetKeyEvent();
    wxWindow* pMain = MainWindow();
    switch (key.GetKeyCode())
    {
    case WXK_TAB:
        m_TabSignal.Emit(nullptr);
        ActivateFormPane();
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // Enter with and without Ctrl posts the same command; only the signal tells them apart.
        PostRegisteredCommand(pMain, g_nMsgReturnPressed, this);
        (key.ControlDown() ? m_CtrlReturnSignal : m_ReturnSignal).Emit(nullptr);
        return;
    case WXK_SPACE:
        if (key.ControlDown())
        {
            SendRegisteredCommand(pMain, g_nMsgCtrlSpacePressed, this);
            m_CtrlSpaceSignal.Emit(nullptr);
        }
        else
        {
            SendRegisteredCommand(pMain, g_nMsgSpacePressed, this);
            m_SpaceSignal.Emit(nullptr);
        }
        return;
    case '.':
    // The dot on either part of the keyboard reports the delete command.
    case WXK_NUMPAD_DECIMAL:
        SendRegisteredCommand(pMain, g_nMsgDeletePressed, this);
        m_DotSignal.Emit(nullptr);
        return;
    default:
        event.Skip();
    }
}

void CProjectTree::OnRightDown(wxMouseEvent& event)
{
    // Focus comes first, which also makes this the last focused tree before the menu opens.
    SetFocus();
    ShowContextMenuAt(event.GetPosition());
}

// Selects the item under the point and opens its record's menu there. Nothing opens beside the
// items, or for a record whose menu is missing or empty.
void CProjectTree::ShowContextMenuAt(const wxPoint& point)
{
    int flags = 0;
    const wxTreeItemId item = HitTest(point, flags);
    const wxTreeItemId selected = GetSelection();
    // When the click moves away from the selected item, the views are refreshed first, and a
    // refusal from RefreshAllTreeViews cancels the menu. A click on the selected item skips this.
    if (selected.IsOk() && item != selected)
        if (CTreeEntry* pSelected = m_Updates.GetEntryOfItem(HandleOf(selected)))
            if (CTreeDocument* pRoot = pSelected->GetRootDocument(); pRoot != nullptr && !RefreshAllTreeViews(pRoot))
                return;
    if (!item.IsOk())
        return;
    // Menu commands go to the selected record through DispatchCommand, so the clicked item is
    // selected before the menu opens.
    SelectItem(item);
    CTreeEntry* pEntry = m_Updates.GetEntryOfItem(HandleOf(item));
    CMenu* pMenu = pEntry != nullptr ? pEntry->GetContextMenu() : nullptr;
    if (pMenu == nullptr || pMenu->GetMenuItemCount() < 1 || pMenu->GetSubMenu(0) == nullptr)
        return;
    // The entries shown are those of the first submenu, since a popup resource keeps them below
    // one top-level entry.
    std::unique_ptr<wxMenu> pPopup = MakeWxMenu(*pMenu->GetSubMenu(0));
    // A capture still held from the click would keep mouse input away from the popup.
    if (HasCapture())
        ReleaseMouse();
    PopupMenu(pPopup.get(), point);
}

void CProjectTree::OnActivated(wxTreeEvent& /*event*/)
{
    // Handled here, so the control does not toggle the item of its own accord.
    m_DoubleClickSignal.Emit(nullptr);
    const wxTreeItemId item = GetSelection();
    CTreeEntry* pEntry = m_Updates.GetEntryOfItem(HandleOf(item));
    if (pEntry == nullptr)
        return;
    pEntry->ToggleMark();
    // ToggleMark runs the record's own code, which may delete it, so the pointer is tested before
    // it is used again.
    if (!IsValidPtr(pEntry) || !pEntry->GetExpandOnDoubleClick())
        return;
    CTreeDocument* pDocument = GetTreeDocument();
    if (pDocument != nullptr && pDocument->GetBusy())
        return;
    wxBusyCursor wait;
    if (IsExpanded(item))
        Collapse(item);
    else
        Expand(item);
}

BOOL CProjectTree::OnDropFiles(const CStringArray& paths)
{
    CTreeEntry* pEntry = GetSelectedEntry();
    return pEntry != nullptr && pEntry->OnDropFiles(paths) > 0 ? TRUE : FALSE;
}

// Offers the command to the selected record first and to the form only if the record declines.
// Without a selected record the form is not asked either.
BOOL CProjectTree::DispatchCommand(UINT commandId)
{
    CTreeEntry* pEntry = GetSelectedEntry();
    if (pEntry == nullptr)
        return FALSE;
    // A record with no document in reach gets this tree's before it handles the command. Command
    // 2000 and the marked-entry message leave it as it is, as do a blocked or suspended state and
    // a missing form.
    if (commandId != 2000 && commandId != g_nMsgMarkedTreeEntryChanged && !m_Updates.GetPreCommandBlock() &&
        !m_Updates.GetHintsSuspended() && GetFormView() != nullptr && FindTreeDocument(pEntry) == nullptr)
        pEntry->SetDocument(GetTreeDocument());
    if (pEntry->OnCommand(commandId))
        return TRUE;
    if (CTreeFormView* pForm = GetFormView())
        return pForm->OnCommand(commandId, this);
    return FALSE;
}

void CProjectTree::OnMenuCommand(wxCommandEvent& event)
{
    const BOOL handled = DispatchCommand(static_cast<UINT>(event.GetId()));
    // A command that the window above offered to the tree goes back to it when nobody
    // took it; one of the tree's own context menu ends here, so it runs only once.
    if (!handled && !event.ShouldPropagate())
        event.Skip();
}

void CProjectTree::OnUpdateCommandState(wxUpdateUIEvent& event)
{
    CTreeEntry* pEntry = GetSelectedEntry();
    CCmdUISimulation state;
    // Skipping passes the question on to other handlers when the selected record does not know the
    // command.
    if (pEntry == nullptr || !pEntry->OnUpdateCommand(static_cast<UINT>(event.GetId()), &state))
    {
        event.Skip();
        return;
    }
    event.Enable(state.GetEnabled() != FALSE);
    // Check is called only if the record set a check state, so plain commands are left without
    // one. State 1 shows as checked, any other, such as 2, as unchecked.
    if (state.GetCheckCalled())
        event.Check(state.GetCheckState() == 1);
}

// Carries out the registered commands sent or posted to this view and passes unknown ones on.
void CProjectTree::OnRegisteredCommand(wxCommandEvent& event)
{
    const UINT id = static_cast<UINT>(event.GetId());
    if (id == g_nMsgUpdateDocument)
        m_Updates.OnUpdate(nullptr, kHintSavePendingInput, nullptr);
    else if (id == g_nMsgModified)
    {
        if (m_Updates.GetHintsSuspended())
            return;
        CTreeEntry* pEntry = GetSelectedEntry();
        if (pEntry == nullptr)
            return;
        // The form is written into the record first, so the label and image set below show what
        // has just been typed. This is no full commit: the form's changed flag and the document's
        // are not touched here.
        if (CTreeFormView* pForm = GetFormView())
            pForm->UpdateRecord(1);
        if (HTREEITEM hItem = m_Updates.FindItemOfEntry(pEntry))
        {
            CTreeViewEx::GetTreeControl()->SetItemText(hItem, m_Updates.GetItemLabel(pEntry));
            const int image = pEntry->GetImageIndex();
            CTreeViewEx::GetTreeControl()->SetItemImage(hItem, image, image);
        }
    }
    else if (id == g_nMsgExpandItem)
    {
        if (HTREEITEM hItem = m_Updates.FindItemOfEntry(GetSelectedEntry()))
            Expand(ItemOf(hItem));
    }
    else if (id == g_nMsgColapseItem)
    {
        if (HTREEITEM hItem = m_Updates.FindItemOfEntry(GetSelectedEntry()))
            Collapse(ItemOf(hItem));
    }
    else if (id == g_nMsgScrollLeft)
        Scroll(0, -1);
    else
        event.Skip();
}

void CProjectTree::OnSize(wxSizeEvent& event)
{
    event.Skip();
    const int column = m_pSplitter != nullptr && m_pSplitter->IsSplit() ? m_pSplitter->GetSashPosition() : 0;
    // A sash position below 50 does not count as a tree width. For example, a sash at 240 stores
    // 240, while a sash at 30 or no split at all stores this view's own width.
    g_nProjectTreeWidth = column >= 50 ? column : event.GetSize().GetWidth();
}

// Bound without a timer id, so ticks of both m_Timer and m_DragTimer arrive here.
void CProjectTree::OnTimer(wxTimerEvent& /*event*/)
{
    OnRefreshTick();
}

void CProjectTree::OnRefreshTick()
{
    if (m_DragScrollDirection != 0)
    {
        int x = 0;
        int y = 0;
        GetViewStart(&x, &y);
        // A positive direction scrolls up: from row 5 with direction 1 to row 4, with direction -1
        // to row 6. At row 0 the maximum keeps the target from becoming negative, since -1 would
        // mean no change.
        Scroll(-1, std::max(0, y - m_DragScrollDirection));
    }
    const ULONGLONG now = GetTickCount64();
    if (now < m_NextRefreshTick)
        return;
    RefreshVisibleItems(wxTreeItemId());
    m_NextRefreshTick = now + kRefreshInterval;
}

// Brings images and labels up to date, descending only into expanded items. An invalid parent id
// stands for the top level.
void CProjectTree::RefreshVisibleItems(const wxTreeItemId& parent)
{
    for (wxTreeItemId item = FirstChildOf(*this, parent); item.IsOk(); item = GetNextSibling(item))
    {
        CTreeEntry* pEntry = m_Updates.GetEntryOfItem(HandleOf(item));
        // An item without a record, such as a placeholder, has nothing to compare with.
        if (pEntry == nullptr)
            continue;
        const int image = pEntry->GetImageIndex();
        // Image and text are set only where they differ, which spares the control needless
        // repainting.
        if (GetItemImage(item) != image)
        {
            SetItemImage(item, image, wxTreeItemIcon_Normal);
            SetItemImage(item, image, wxTreeItemIcon_Selected);
        }
        const bool marked = pEntry == GetSelectedTreeEntry() || m_Updates.IsMarked(pEntry);
        // A record shown as "Akten" reads "-> Akten" while it is selected or marked, and loses the
        // arrow at the next refresh after that.
        const CString wanted = marked ? CString(L"-> ") + pEntry->GetDisplayName() : pEntry->GetDisplayName();
        if (GetItemText(item) != wxString(wanted.GetString()))
            SetItemText(item, wxString(wanted.GetString()));
        if (IsExpanded(item))
            RefreshVisibleItems(item);
    }
}

// Runs on each notice from the document observer installed in Create. A project gives its project
// name, any other document the name part of its path.
void CProjectTree::OnTitleChange(CTreeDocument* pDocument)
{
    if (pDocument == nullptr)
        return;
    auto* pProject = dynamic_cast<CORVA_Dokument*>(pDocument);
    const CString name =
        pProject != nullptr ? pProject->GetProjectName() : GetFileNamePart(pDocument->GetPathName());
    // Built from the plain name each time, not from the present title, so "Archiv" becomes
    // "Archiv*" and never "Archiv**".
    pDocument->SetTitle(pDocument->IsModified() ? name + L"*" : name);
}
