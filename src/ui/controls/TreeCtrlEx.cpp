/*
 * Keeps the tree's items in step with the records they show. Expanding and collapsing
 * notifications arrive in OnItemExpanding, which looks up the item's record and lets
 * ExpandChildItems swap placeholder and children. ExpandParent takes the same path from code,
 * starting at a record instead of an item. An item value of 0 means a placeholder throughout, and
 * m_bChangingItems keeps notifications caused by the tree's own changes out of the handler.
 */
#include "ui/controls/TreeCtrlEx.h"

#include "foundation/system/desktop/WaitCursor.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "look/ui/ExplorerTheme.h"
#include "model/DragState.h"
#include "model/TreeEntry.h"
#include "platform/MessageBox.h"
#include "ui/controls/RefusingDropTarget.h"
#include "ui/controls/TreeImageList.h"
#include "ui/controls/TreeItemValues.h"

#include <vector>

namespace
{
// Restores the flag when the scope ends.
class ChangingItems
{
public:
    // The former value is kept so that a nested scope leaves the flag set for the outer one.
    explicit ChangingItems(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~ChangingItems() { m_flag = m_previous; }
    ChangingItems(const ChangingItems&) = delete;
    ChangingItems& operator=(const ChangingItems&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};
} // namespace

CTreeCtrlEx::CTreeCtrlEx() = default;

CTreeCtrlEx::~CTreeCtrlEx()
{
    // The drag state must not name a tree that is gone.
    if (DragSourceWindow == &m_TreeControl)
        DragSourceWindow = nullptr;
    if (DropTargetTree == &m_TreeControl)
        DropTargetTree = nullptr;
}

bool CTreeCtrlEx::Create(wxWindow* pParent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (pParent == nullptr)
        return false;
    style |= wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT;
    style &= ~wxTR_NO_LINES;
    if (!wxTreeCtrl::Create(pParent, id, pos, size, style))
        return false;
    ApplyExplorerTheme(this);
    // SetImageList leaves the ownership of the list outside the tree, so the shared images outlive
    // it.
    SetImageList(g_pTreeImageList);
    SetDropTarget(new CRefusingDropTarget); // owned by the window
    Bind(wxEVT_TREE_ITEM_EXPANDING, &CTreeCtrlEx::OnItemExpanding, this);
    Bind(wxEVT_TREE_ITEM_COLLAPSING, &CTreeCtrlEx::OnItemExpanding, this);
    Bind(wxEVT_TREE_BEGIN_DRAG, &CTreeCtrlEx::OnBeginDrag, this);
    return true;
}

ITreeControl* CTreeCtrlEx::GetTreeControl()
{
    return &m_TreeControl;
}

int CTreeCtrlEx::GetExpandHandled()
{
    return m_bExpandHandled;
}

void CTreeCtrlEx::SetExpandHandled(int handled)
{
    m_bExpandHandled = handled;
}

int CTreeCtrlEx::GetDragEnabled()
{
    return m_bDragEnabled;
}

void CTreeCtrlEx::SetDragEnabled(int enabled)
{
    m_bDragEnabled = enabled;
}

bool CTreeCtrlEx::DeleteTreeItem(const wxTreeItemId& item)
{
    Delete(item);
    return true;
}

bool CTreeCtrlEx::DeleteChildrenOf(const wxTreeItemId& item)
{
    wxTreeItemId child = FirstChildOf(*this, item);
    while (child.IsOk())
    {
        // The sibling is fetched before the deletion, since a deleted item can no longer lead to
        // it. Grandchildren go first through the recursion.
        const wxTreeItemId next = GetNextSibling(child);
        if (!DeleteChildrenOf(child))
            return false;
        if (!DeleteTreeItem(child))
        {
            AfxMessageBox(L"Fehler beim Löschen eines Knotens.", MB_OK);
            return false;
        }
        child = next;
    }
    return true;
}

void CTreeCtrlEx::DeleteAllChildren(const wxTreeItemId& item)
{
    if (item.IsOk())
        DeleteChildrenOf(item);
}

void CTreeCtrlEx::DeleteDummy(const wxTreeItemId& item)
{
    const wxTreeItemId child = FirstChildOf(*this, item);
    if (child.IsOk() && GetItemValue(*this, child) == 0)
        DeleteTreeItem(child);
}

void CTreeCtrlEx::DeleteFirstChild(const wxTreeItemId& item)
{
    const wxTreeItemId child = FirstChildOf(*this, item);
    if (child.IsOk())
        DeleteTreeItem(child);
}

void CTreeCtrlEx::AddDummy(const wxTreeItemId& item)
{
    // An item that has a child, placeholder or real, is left alone, so calling this twice adds no
    // second placeholder.
    if (!item.IsOk() || FirstChildOf(*this, item).IsOk())
        return;
    AppendPlaceholder(*this, item);
    Collapse(item);
}

void CTreeCtrlEx::ExpandChildItems(int action, const wxTreeItemId& item, CTreeEntry* pEntry)
{
    if (!item.IsOk())
        return;
    CWaitCursor wait;
    {
        // Deleting children and the Collapse in AddDummy can raise notifications of their own; the
        // flag makes OnItemExpanding pass over them.
        ChangingItems changing(m_bChangingItems);
        if (action == kTreeExpand)
        {
            const wxTreeItemId first = FirstChildOf(*this, item);
            // Only a leading placeholder triggers the filling. An item filled before keeps its
            // children, so a repeated expansion inserts no duplicates.
            if (first.IsOk() && GetItemValue(*this, first) == 0)
            {
                DeleteDummy(item);
                if (FirstChildOf(*this, item).IsOk())
                    DeleteAllChildren(item);
                if (pEntry != nullptr)
                    pEntry->InsertChildItems(&m_TreeControl, m_TreeControl.HandleOf(item), 0);
            }
        }
        else if (action == kTreeCollapse)
        {
            // The whole subtree goes, so the next expansion asks the record for its children anew.
            DeleteAllChildren(item);
            if (pEntry != nullptr && pEntry->HasChildItems(1))
                AddDummy(item);
        }
    }
    // Stands outside the guarded block, so that ancestors expanded by the scrolling are handled
    // like any other expansion.
    EnsureVisible(item);
}

void CTreeCtrlEx::OnItemExpanding(wxTreeEvent& event)
{
    event.Skip();
    if (m_bChangingItems)
        return;
    const wxTreeItemId item = event.GetItem();
    const int action = event.GetEventType() == wxEVT_TREE_ITEM_EXPANDING ? kTreeExpand : kTreeCollapse;
    ExpandChildItems(action, item, GetTreeEntry(item));
}

void CTreeCtrlEx::ExpandParent(CTreeEntry* pEntry)
{
    if (pEntry == nullptr)
        return;
    const wxTreeItemId item = FindEntryItem(pEntry);
    if (item.IsOk())
    {
        ExpandChildItems(kTreeExpand, item, pEntry);
        return;
    }
    CTreeEntry* pParent = pEntry->GetParent();
    if (pParent == nullptr)
        return;
    // Works upwards until an ancestor has an item, then fills downwards. If only A is shown and C
    // lies below B below A, the call for C calls itself for B, which fills A and so creates B's
    // item; B is then filled in turn.
    ExpandParent(pParent);
    const wxTreeItemId parentItem = FindEntryItem(pParent);
    if (!parentItem.IsOk())
        return;
    // The flag is cleared first so that a value set during Expand can be told from an old one. If
    // it stays 0 the parent is filled here, which inserts nothing when the notification has
    // already done so.
    m_bExpandHandled = 0;
    Expand(parentItem);
    if (m_bExpandHandled == 0)
        ExpandChildItems(kTreeExpand, parentItem, pParent);
}

wxTreeItemId CTreeCtrlEx::FindEntryItem(CTreeEntry* pEntry)
{
    if (pEntry == nullptr)
        return wxTreeItemId();
    // Item values are read back as CObject pointers in GetTreeEntry, so the address compared must
    // be that of the CObject base.
    const DWORD_PTR sought = reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(pEntry));
    // Holds the first child of each item passed. Siblings are finished before the latest stored
    // level is taken up: for A with child A1 and B with child B1 the order is A, B, B1, A1.
    std::vector<wxTreeItemId> pending;
    wxTreeItemId item = FirstChildOf(*this, wxTreeItemId());
    while (item.IsOk())
    {
        if (GetItemValue(*this, item) == sought)
            return item;
        const wxTreeItemId child = FirstChildOf(*this, item);
        if (child.IsOk())
            pending.push_back(child);
        item = GetNextSibling(item);
        if (!item.IsOk() && !pending.empty())
        {
            item = pending.back();
            pending.pop_back();
        }
    }
    return wxTreeItemId();
}

wxTreeItemId CTreeCtrlEx::FindItemData(DWORD_PTR value, BOOL forward, const wxTreeItemId& start)
{
    wxTreeItemId item = start;
    if (!item.IsOk())
        item = forward ? FirstChildOf(*this, wxTreeItemId()) : GetLastItem(wxTreeItemId());
    for (; item.IsOk(); item = forward ? GetNextItem(item) : GetPrevItem(item))
    {
        if (GetItemValue(*this, item) == value)
            return item;
    }
    return wxTreeItemId();
}

wxTreeItemId CTreeCtrlEx::GetNextItem(const wxTreeItemId& item)
{
    return NextInDepthFirstOrder(*this, item);
}

wxTreeItemId CTreeCtrlEx::GetPrevItem(const wxTreeItemId& item)
{
    if (!item.IsOk())
        return wxTreeItemId();
    // The item before B is the deepest last one below its previous sibling: if A has the children
    // A1 and A2, B is preceded by A2. A first child such as A1 is preceded by its parent.
    const wxTreeItemId previous = GetPrevSibling(item);
    if (previous.IsOk())
        return GetLastItem(previous);
    return ParentOf(*this, item);
}

wxTreeItemId CTreeCtrlEx::GetLastItem(const wxTreeItemId& item)
{
    wxTreeItemId last = item.IsOk() ? item : FirstChildOf(*this, wxTreeItemId());
    while (last.IsOk() && ItemHasChildren(last))
    {
        // An item can claim children without having one, so the child is checked before
        // descending.
        const wxTreeItemId child = GetLastChild(last);
        if (!child.IsOk())
            break;
        last = child;
    }
    return last;
}

CTreeEntry* CTreeCtrlEx::GetTreeEntry(const wxTreeItemId& item)
{
    auto* pObject = reinterpret_cast<CObject*>(GetItemValue(*this, item));
    // The pointer is checked before the downcast, which has to read the object to learn its class.
    return IsValidPtr(pObject) ? DYNAMIC_DOWNCAST(CTreeEntry, pObject) : nullptr;
}

bool CTreeCtrlEx::IsItemVisible(const wxTreeItemId& item)
{
    if (!item.IsOk())
        return false;
    // Pending layout work is done first, because visibility depends on the items' current
    // positions.
    DoDirtyProcessing();
    return IsVisible(item);
}
