#pragma once
// The project tree view: the left column of a project window's splitter, one item per
// record with the record as its value, filled lazily behind placeholders. Before the
// selection moves, the form in the right column writes its edits into the old record
// and may refuse the move; afterwards the form of the new record's class, made through
// the form factory by the name the record gives, takes its place. The view marks the
// selected record program-wide, reports keys to the top window as registered commands,
// shows the records' context menus, hands commands to the selected record and a double
// click to its hook, keeps the document's title flagged with "*" and drags and drops
// records and files (ProjectTreeDrag.cpp).
// Its answers to the document's view hints are CProjectTreeUpdates'.

#include "foundation/system/jobs/Signal.h"
#include "model/ProjectTreeView.h"
#include "platform/Arrays.h"
#include "platform/OleDataObject.h"
#include "platform/WinTypes.h"
#include "project/ProjectTreeUpdates.h"
#include "ui/controls/DropEffects.h"
#include "ui/controls/TreeViewEx.h"

#include <wx/dnd.h>
#include <wx/timer.h>

#include <functional>
#include <memory>

class CMySplitterWnd;
class CTreeDocument;
class CTreeFormView;

// The parameter of the before-refill signal: the record whose children are refilled.
class CTreeEntryParameter : public CSignalParameter
{
public:
    explicit CTreeEntryParameter(CTreeEntry* pEntry) : m_pEntry(pEntry) {}
    CTreeEntry* GetEntry() const { return m_pEntry; }

private:
    CTreeEntry* m_pEntry;
};

class CProjectTree : public CTreeViewEx, public IProjectTreeView
{
    DECLARE_DYNCREATE(CProjectTree)
public:
    CProjectTree();
    ~CProjectTree() override;

    // Makes the window as a child of the splitter, attaches it to the document and
    // fills it (the initial update).
    bool Create(CMySplitterWnd* pSplitter, CTreeDocument* pDocument);
    void OnInitialUpdate() override;

    // IProjectTreeView
    CTreeEntry* GetCurrentEntry() override { return GetSelectedEntry(); }
    ITreeControl* GetTreeControl() override { return CTreeViewEx::GetTreeControl(); }
    HTREEITEM FindItemOfEntry(CTreeEntry* pEntry) override { return m_Updates.FindItemOfEntry(pEntry); }
    void CollapseItem(HTREEITEM hItem) override;
    void CommitFormToEntry(int flag) override { CommitFormToEntryChecked(flag); }
    void ReplaceMarkedList(CTreeEntry* pEntry) override
    {
        m_Updates.UnmarkAll();
        m_Updates.AddToMarkedList(pEntry);
    }
    void SuspendSelectionHandling() override { ++m_SelectionSuspended; }
    void ResumeSelectionHandling() override { --m_SelectionSuspended; }
    void RefillItem(HTREEITEM hItem) override;
    void SelectNextVisibleItem() override;
    CTreeDocument* GetTreeDocument() override;
    // The form's answer while its record exists and takes changes; else TRUE.
    BOOL CanLeaveCurrentEntry() override;
    void ActivateFormPane() override;
    BOOL IsMarkTarget(CView* pTargetView) override;
    BOOL IsControlKeyDown() override;
    void MakeItemVisible(HTREEITEM hItem) override;
    void ResetImages() override;
    void OnBeforeRefill(CTreeEntry* pEntry) override;

    // The view's signals; which parts of the program connect to them is theirs.
    CSignal& GetCtrlReturnSignal() { return m_CtrlReturnSignal; }
    CSignal& GetCtrlSpaceSignal() { return m_CtrlSpaceSignal; }
    CSignal& GetDotSignal() { return m_DotSignal; }
    CSignal& GetDoubleClickSignal() { return m_DoubleClickSignal; }
    CSignal& GetReturnSignal() { return m_ReturnSignal; }
    CSignal& GetBeforeRefillSignal() { return m_BeforeRefillSignal; }
    CSignal& GetSpaceSignal() { return m_SpaceSignal; }
    CSignal& GetTabSignal() { return m_TabSignal; }

    // TRUE, or FALSE when the commit threw a framework exception.
    BOOL CommitFormToEntryChecked(int force);
    CTreeEntry* GetSelectedEntry() const { return m_Updates.GetSelectedEntry(); }
    // The form in the splitter's second column; null without one.
    CTreeFormView* GetFormView() const;
    CTreeEntry* GetFormEntry() const;
    // The form of the record's class replaces the one in the second column.
    void ShowFormFor(CTreeEntry* pEntry);
    void SelectEntry(CTreeEntry* pEntry, int mark) { m_Updates.SelectEntry(pEntry, mark); }
    CProjectTreeUpdates& GetUpdates() { return m_Updates; }
    CMySplitterWnd* GetSplitter() const { return m_pSplitter; }

    // The selected record's command, else the form's; TRUE when one took it.
    BOOL DispatchCommand(UINT commandId);
    // The record of the item at the point shows its context menu there.
    void ShowContextMenuAt(const wxPoint& point);

    // Files dropped from outside go to the selected record; TRUE when it made a document
    // of one.
    BOOL OnDropFiles(const CStringArray& paths);
    BOOL CanTakeDroppedFiles() const { return GetSelectedEntry() != nullptr ? TRUE : FALSE; }

    // Drag and drop (ProjectTreeDrag.cpp). The effect a drag over the point would have.
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD keyState, const wxPoint& point);
    void OnDragLeave();
    BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, const wxPoint& point);
    // Routes the drop to the target: a reorder among siblings, a move from another
    // window, or the target's own drop operation.
    BOOL DropOnEntry(CTreeEntry* pTarget, COleDataObject* pDataObject, DROPEFFECT dropEffect);
    // Runs the drag of the data and answers how it ended; the toolkit's drag source in
    // the program, a scripted drop in tests.
    using DragRunner = std::function<DROPEFFECT(COleDataSource& source)>;
    // Starts a drag of the item's record, or of the selected one; after a drag that did
    // not move, the document's next id is one higher.
    void BeginDrag(const wxTreeItemId& item, const DragRunner& run);
    int GetDragScrollDirection() const { return m_DragScrollDirection; }
    int GetDragAllowed() const { return m_DragAllowed; }
    void SetDragAllowed(int allowed) { m_DragAllowed = allowed; }

    // One tick of the periodic refresh, as the timer runs it.
    void OnRefreshTick();

    using CView::IsKindOf;
    using wxTreeCtrl::IsKindOf;

protected:
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

private:
    // The first entry selected when nothing is, as the first selection.
    void SelectFirstEntry();
    // The first selection only marks its entry; the form already shows the project.
    void TakeFirstSelection(HTREEITEM hItem);
    void OnSelectionChanged(wxTreeEvent& event);
    void OnItemExpanding(wxTreeEvent& event);
    void OnItemCollapsing(wxTreeEvent& event);
    void OnKeyDown(wxTreeEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnActivated(wxTreeEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    // The selected record answers the command's state first.
    void OnUpdateCommandState(wxUpdateUIEvent& event);
    void OnRegisteredCommand(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnBeginDrag(wxTreeEvent& event);
    void OnTitleChange(CTreeDocument* pDocument);
    void RefreshVisibleItems(const wxTreeItemId& item);
    wxTreeItemId ItemOf(HTREEITEM hItem) const;
    HTREEITEM HandleOf(const wxTreeItemId& item);
    void InstallDropTarget();
    void SetDropHighlight(const wxTreeItemId& item);
    // A drag within this view may only land on a sibling of the dragged record of its class.
    static bool IsSiblingOfDragged(CTreeEntry* pTarget);

    CProjectTreeUpdates m_Updates{*this};
    CMySplitterWnd* m_pSplitter = nullptr;
    wxTimer m_Timer;
    wxTimer m_DragTimer;
    CSignal m_CtrlReturnSignal;
    CSignal m_CtrlSpaceSignal;
    CSignal m_DotSignal;
    CSignal m_DoubleClickSignal;
    CSignal m_ReturnSignal;
    CSignal m_BeforeRefillSignal;
    CSignal m_SpaceSignal;
    CSignal m_TabSignal;
    int m_DragScrollDirection = 0;
    int m_DragAllowed = 0;
    int m_FirstSelectionDone = 0;
    int m_SelectionSuspended = 0;
    int m_InCollapse = 0;
    wxTreeItemId m_DropHighlight;
    ULONGLONG m_NextRefreshTick = 0;
};

// The data source's bytes as a data object, as a drop hands them in.
void AttachDataSource(COleDataObject& object, const COleDataSource& source);

// The project tree last created or focused; null when it is gone.
CProjectTree* GetLastFocusedProjectTree();
