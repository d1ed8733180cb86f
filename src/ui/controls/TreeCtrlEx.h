#pragma once
// A tree whose items stand for records: each item's value is the record it shows. It
// fills itself lazily (an item whose record has children not yet inserted carries one
// placeholder, replaced by the children on expansion and put back on collapse), finds
// items in depth-first order, makes the item of any record visible, and takes part in
// dragging records with the project tree view through the program's drag state.

#include "platform/WinTypes.h"
#include "ui/controls/DropEffects.h"
#include "ui/controls/WxTreeControl.h"

#include <wx/treectrl.h>

class COleDataObject;
class COleDataSource;
class CTreeDocument;
class CTreeEntry;

// Actions of ExpandChildItems, as the expanding notification names them.
constexpr int kTreeCollapse = 1;
constexpr int kTreeExpand = 2;

class CTreeCtrlEx : public wxTreeCtrl
{
public:
    CTreeCtrlEx();
    ~CTreeCtrlEx() override;

    // Adds buttons, lines at the root and the hidden root to the style; then takes the
    // desktop look, the program's tree images (none until they are loaded) and a drop
    // target. A failed creation answers false.
    bool Create(wxWindow* pParent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // The tree as the records fill it; it stands for this tree in the drag state.
    ITreeControl* GetTreeControl();

    virtual int GetExpandHandled();
    virtual void SetExpandHandled(int handled);
    // Deletes the item's first child when it is a placeholder; for an invalid item the
    // first top-level item is that child.
    virtual void DeleteDummy(const wxTreeItemId& item);
    // Expand: a placeholder gives way to the record's children. Collapse: the children
    // go, and a record with children gets its placeholder back. Then the item is
    // scrolled into view.
    virtual void ExpandChildItems(int action, const wxTreeItemId& item, CTreeEntry* pEntry);
    // The first item from the start (inclusive) in depth-first order, forward or
    // backward, whose value is the one sought. Without start: forward from the first
    // top-level item, backward from the last item below it.
    virtual wxTreeItemId FindItemData(DWORD_PTR value, BOOL forward, const wxTreeItemId& start);
    virtual int GetDragEnabled();
    virtual void SetDragEnabled(int enabled);
    // Always the move effect.
    virtual DROPEFFECT OnDragEnter();
    // Removes the drop highlight; the drag has left.
    virtual void OnDragLeave();
    // Sets m_AutoScroll by the point and highlights an item whose record takes the data;
    // copy with Ctrl held, else move; none without data or over a refusing record.
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD keyState, const wxPoint& point);
    // Pastes the data into the record under the point, or moves the dragged record there.
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, const wxPoint& point);

    // Deletes the item's children depth-first. A deletion that fails is reported and
    // ends the deletion, leaving the remaining children.
    void DeleteAllChildren(const wxTreeItemId& item);
    // Deletes the item's first child, whatever it is (for an invalid item the first
    // top-level item).
    void DeleteFirstChild(const wxTreeItemId& item);
    // An item without children gets a placeholder and is collapsed.
    void AddDummy(const wxTreeItemId& item);
    // Makes the record's item visible, filling and expanding the items of its ancestors first.
    void ExpandParent(CTreeEntry* pEntry);
    // The item that shows the record, in the whole tree; invalid when there is none.
    wxTreeItemId FindEntryItem(CTreeEntry* pEntry);
    wxTreeItemId GetNextItem(const wxTreeItemId& item);
    wxTreeItemId GetPrevItem(const wxTreeItemId& item);
    // Follows the last children from the item (from the first top-level item without
    // one) down to an item without children.
    wxTreeItemId GetLastItem(const wxTreeItemId& item);
    // The record the item shows; null for an invalid item, a placeholder or a record
    // that no longer lives.
    CTreeEntry* GetTreeEntry(const wxTreeItemId& item);
    // The item's line lies at least partly in the client area.
    bool IsItemVisible(const wxTreeItemId& item);
    // Moves the dragged record below the target: the target pastes the dragged data, and
    // only when it took them is the original removed and deleted. False when something
    // is missing or the paste failed; true when there is nothing to move or the target
    // lies in the dragged subtree (nothing moves then).
    BOOL MoveDraggedEntry(COleDataObject* pDataObject, DROPEFFECT dropEffect, CTreeEntry* pTarget,
                          CTreeDocument* pDocument);

    // The scroll direction the last drag-over asked for: 1 up, -1 down, 0 none.
    int m_AutoScroll = 0;

protected:
    // Deletes one item with everything below it; false when the tree kept it.
    virtual bool DeleteTreeItem(const wxTreeItemId& item);
    // Runs the drag of the source's data with copy and move allowed and answers the
    // effect it ended with.
    virtual DROPEFFECT RunDrag(COleDataSource& source);

    int m_bExpandHandled = 0;
    int m_bDragEnabled = 1;

private:
    bool DeleteChildrenOf(const wxTreeItemId& item);
    void SetDropHighlight(const wxTreeItemId& item);
    void OnItemExpanding(wxTreeEvent& event);
    void OnBeginDrag(wxTreeEvent& event);

    CWxTreeControl m_TreeControl{*this};
    wxTreeItemId m_DropHighlight;
    // Set while the tree changes its own items, so that the expansions and collapses it
    // causes are not handled a second time.
    bool m_bChangingItems = false;
};
