/*
 * Stores one pointer-sized value on a tree item and lets callers walk the tree as if it had
 * several top-level items and no root. FirstChildOf takes an invalid item to mean the root, and
 * ParentOf answers an invalid item where the parent is the root; NextInDepthFirstOrder builds on
 * both. A value is wrapped in a wxTreeItemData object that belongs to its item.
 */
#include "ui/controls/TreeItemValues.h"

#include <memory>

namespace
{
class CTreeItemValue : public wxTreeItemData
{
public:
    explicit CTreeItemValue(DWORD_PTR value) : m_value(value) {}
    DWORD_PTR Get() const { return m_value; }

private:
    DWORD_PTR m_value;
};
} // namespace

DWORD_PTR GetItemValue(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    if (!item.IsOk())
        return 0;
    // The cast is unchecked, so item data in these trees must be set through SetItemValue; another
    // data class would be misread here.
    const auto* pData = static_cast<const CTreeItemValue*>(tree.GetItemData(item));
    return pData != nullptr ? pData->Get() : 0;
}

void SetItemValue(wxTreeCtrl& tree, const wxTreeItemId& item, DWORD_PTR value)
{
    if (!item.IsOk())
        return;
    // The tree hands the item its new data without freeing the old.
    const std::unique_ptr<wxTreeItemData> pOld(tree.GetItemData(item));
    // The old object is freed when the function ends, by which time the item already points to the
    // new one.
    tree.SetItemData(item, new CTreeItemValue(value)); // owned by the item
}

wxTreeItemId TopLevelParent(wxTreeCtrl& tree)
{
    const wxTreeItemId root = tree.GetRootItem();
    return root.IsOk() ? root : tree.AddRoot(wxString());
}

bool IsTopLevelParent(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    return item.IsOk() && item == tree.GetRootItem();
}

wxTreeItemId FirstChildOf(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    const wxTreeItemId parent = item.IsOk() ? item : tree.GetRootItem();
    if (!parent.IsOk())
        return wxTreeItemId();
    wxTreeItemIdValue cookie;
    return tree.GetFirstChild(parent, cookie);
}

wxTreeItemId ParentOf(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    if (!item.IsOk() || IsTopLevelParent(tree, item))
        return wxTreeItemId();
    const wxTreeItemId parent = tree.GetItemParent(item);
    return IsTopLevelParent(tree, parent) ? wxTreeItemId() : parent;
}

wxTreeItemId NextInDepthFirstOrder(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    if (!item.IsOk())
        return wxTreeItemId();
    if (tree.ItemHasChildren(item))
        return FirstChildOf(tree, item);
    // Climbs until a level has a next sibling. If A holds A1 and is followed by B, the item after
    // A1 is found by trying A1, then A, whose next sibling is B. After B, ParentOf gives an
    // invalid item and the loop ends.
    for (wxTreeItemId current = item; current.IsOk(); current = ParentOf(tree, current))
    {
        const wxTreeItemId next = tree.GetNextSibling(current);
        if (next.IsOk())
            return next;
    }
    return wxTreeItemId();
}

wxTreeItemId AppendPlaceholder(wxTreeCtrl& tree, const wxTreeItemId& parent)
{
    // No value is set: GetItemValue reads missing data as 0, and that is what marks a placeholder.
    return tree.AppendItem(parent, wxString());
}
