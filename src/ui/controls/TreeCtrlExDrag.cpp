// Dragging records from the extended tree and dropping them onto it.

#include "ui/controls/TreeCtrlEx.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ActiveTreeLookups.h"
#include "model/DragState.h"
#include "model/ProjectTreeView.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeStructureVisitors.h"
#include "platform/OleDataObject.h"
#include "platform/OleDataSource.h"
#include "ui/controls/ToolkitDrag.h"

#include <wx/dnd.h>

namespace
{
// Tells the views of the dragged record's document that it is about to move.
constexpr LPARAM kHintDraggedEntryMoves = 11;
} // namespace

DROPEFFECT CTreeCtrlEx::RunDrag(COleDataSource& source)
{
    return RunToolkitDrag(source, this);
}

void CTreeCtrlEx::OnBeginDrag(wxTreeEvent& /*event*/)
{
    // The selection decides what is dragged; the item named by the event is not consulted.
    const wxTreeItemId selected = GetSelection();
    if (m_bDragEnabled == 0 || !selected.IsOk())
        return;
    // The record stays the dragged one even when it refuses the drag below.
    DraggedEntry = GetTreeEntry(selected);
    if (DraggedEntry == nullptr || !DraggedEntry->CanDrag())
        return;
    // Has to come before FillDataSource, so that what the form commits to the record is part of
    // the dragged data.
    if (IProjectTreeView* pView = GetActiveProjectTree())
        pView->CommitFormToEntry(0);
    COleDataSource source;
    DraggedEntry->FillDataSource(&source);
    DragSourceWindow = GetTreeControl();
    m_AutoScroll = 0;
    // A drop on a tree of this program can delete the record and clear DraggedEntry before this
    // returns, so the pointer is checked again before use.
    const DROPEFFECT effect = RunDrag(source);
    // A record that was not moved keeps its id; its document's counter moves on past
    // the id the dragged data carried.
    if (effect != DROPEFFECT_MOVE && IsValidPtr(DraggedEntry))
    {
        if (CTreeDocument* pDocument = FindTreeDocument(DraggedEntry))
            pDocument->GetNextID();
    }
    m_AutoScroll = 0;
}

DROPEFFECT CTreeCtrlEx::OnDragEnter()
{
    // Only a provisional answer: OnDragOver looks at the item and the keys and decides the real
    // effect.
    return DROPEFFECT_MOVE;
}

// DraggedEntry is kept, because OnBeginDrag still reads it once the drag is over.
void CTreeCtrlEx::OnDragLeave()
{
    SetDropHighlight(wxTreeItemId());
    DragSourceWindow = nullptr;
}

// Keeps at most one item highlighted through this method: the old one is switched off before the
// new one is remembered. An invalid item just clears the highlight.
void CTreeCtrlEx::SetDropHighlight(const wxTreeItemId& item)
{
    if (m_DropHighlight.IsOk() && m_DropHighlight != item)
        SetItemDropHighlight(m_DropHighlight, false);
    m_DropHighlight = item;
    if (item.IsOk())
        SetItemDropHighlight(item, true);
}

DROPEFFECT CTreeCtrlEx::OnDragOver(COleDataObject* pDataObject, DWORD keyState, const wxPoint& point)
{
    if (pDataObject == nullptr)
        return DROPEFFECT_NONE;
    const int height = GetClientSize().GetHeight();
    // Set before the item is examined, so scrolling also works over empty space or a refusing
    // item.
    m_AutoScroll = AutoScrollDirection(point.y, height);
    // Brings pending layout up to date, so that the hit test works with current item positions.
    DoDirtyProcessing();
    int flags = 0;
    const wxTreeItemId item = HitTest(point, flags);
    if (item.IsOk() &&
        (flags & (wxTREE_HITTEST_ONITEMICON | wxTREE_HITTEST_ONITEMLABEL | wxTREE_HITTEST_ONITEMSTATEICON)) != 0)
    {
        CTreeEntry* pEntry = GetTreeEntry(item);
        if (pEntry == nullptr || !pEntry->CanPaste(pDataObject, static_cast<int>(keyState)))
            return DROPEFFECT_NONE;
        SetDropHighlight(item);
    }
    return (keyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

BOOL CTreeCtrlEx::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, const wxPoint& point)
{
    if (pDataObject == nullptr)
        return FALSE;
    DropTargetTree = GetTreeControl();
    // Cleared before the drop changes the tree, so the highlight does not refer to an item that
    // may be deleted.
    SetDropHighlight(wxTreeItemId());
    DoDirtyProcessing();
    int flags = 0;
    // Off any item the id is invalid and the record null, which ends the drop below.
    CTreeEntry* pEntry = GetTreeEntry(HitTest(point, flags));
    if (pEntry == nullptr)
    {
        DragSourceWindow = nullptr;
        return FALSE;
    }
    CTreeDocument* pDocument = FindTreeDocument(pEntry);
    if (pDocument == nullptr)
        return FALSE;
    if (dropEffect == DROPEFFECT_MOVE)
        return MoveDraggedEntry(pDataObject, dropEffect, pEntry, pDocument);
    const BOOL pasted = pEntry->PasteFromDataObject(pDataObject, static_cast<int>(dropEffect), pDocument);
    pEntry->NotifyChanged(nullptr);
    DragSourceWindow = nullptr;
    return pasted;
}

// Pastes a copy into the target and then removes the original. TRUE also covers the cases where
// nothing needs moving, such as a record that is gone.
BOOL CTreeCtrlEx::MoveDraggedEntry(COleDataObject* pDataObject, DROPEFFECT dropEffect, CTreeEntry* pTarget,
                                   CTreeDocument* pDocument)
{
    if (pDataObject == nullptr || pTarget == nullptr || pDocument == nullptr)
        return FALSE;
    DropInProgressScope dropInProgress;
    CTreeEntry* pDragged = IsValidPtr(DraggedEntry) ? DraggedEntry : nullptr;
    if (pDragged == nullptr || pDragged->GetParentArray() == nullptr)
    {
        DragSourceWindow = nullptr;
        return TRUE;
    }
    // Looks for the target inside the dragged record. Dropping A onto its own descendant B would
    // otherwise delete B together with A, so the move ends here with nothing changed.
    CEnthaelt contains;
    contains.SetSought(pTarget);
    pDragged->Accept(&contains);
    if (contains.GetFound())
        return TRUE;
    CPrepareMove prepare;
    pDragged->Accept(&prepare);
    CTreeDocument* pRootDocument = pDragged->GetRootDocument();
    if (pRootDocument == nullptr)
        return FALSE;
    pRootDocument->UpdateAllViews(nullptr, kHintDraggedEntryMoves, nullptr);
    CObArray* pParentArray = pDragged->GetParentArray();
    if (pDragged->Position() < 0)
        return TRUE;
    // The target takes the dragged data first: when it cannot, the original stays.
    if (!pTarget->PasteFromDataObject(pDataObject, static_cast<int>(dropEffect), pDocument))
        return FALSE;
    // Told while the record still exists, as the views may need to read it.
    pRootDocument->UpdateDelete(pDragged);
    pRootDocument->SetModifiedFlag(TRUE);
    // Asked again because the paste may have shifted the array: if an entry went in ahead of index
    // 2, the original is now at 3 and the old index would remove its neighbour.
    const int position = pDragged->Position();
    if (position >= 0)
        pParentArray->RemoveAt(position);
    // RemoveAt takes out only the pointer, so the object is deleted separately. DraggedEntry is
    // cleared so that OnBeginDrag does not meet the deleted record.
    delete pDragged;
    DraggedEntry = nullptr;
    pTarget->NotifyChanged(nullptr);
    DragSourceWindow = nullptr;
    return TRUE;
}
