/*
 * Joins a tree window to a document view and looks after branches that are filled on demand. A
 * child with value 0 marks such a branch: one method adds it, one looks for it and one removes it,
 * and all of them go by the value, not by the text. Stepping through the tree is left to the
 * TreeItemValues helpers, which hide the root.
 */
#include "ui/controls/TreeViewEx.h"

#include "model/TreeDocument.h"
#include "ui/controls/TreeItemValues.h"

IMPLEMENT_DYNAMIC(CTreeViewEx, CView)

CTreeViewEx::CTreeViewEx() = default;

CTreeViewEx::~CTreeViewEx()
{
    auto* pDocument = DYNAMIC_DOWNCAST(CTreeDocument, GetDocument());
    // The observer belongs to the document, so it is released through it and not deleted here. The
    // pointer is null when no derived view registered one.
    if (pDocument != nullptr && m_pDocumentObserver != nullptr)
        pDocument->RemoveDocumentObserver(m_pDocumentObserver, 1);
    m_pDocumentObserver = nullptr;
}

bool CTreeViewEx::Create(wxWindow* pParent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // The hide-root style is added whatever the caller passes, because the helpers treat the root
    // as a mere holder of the top-level items.
    return pParent != nullptr && wxTreeCtrl::Create(pParent, id, pos, size, style | wxTR_HIDE_ROOT);
}

ITreeControl* CTreeViewEx::GetTreeControl()
{
    return &m_TreeControl;
}

BOOL CTreeViewEx::HasChildItems(const wxTreeItemId& item)
{
    // FirstChildOf reads an invalid item as the root, so without the IsOk test an invalid item
    // would answer for the top level. The dummy helpers below test first for the same reason.
    return item.IsOk() && FirstChildOf(*this, item).IsOk() ? TRUE : FALSE;
}

wxTreeItemId CTreeViewEx::FindItemByData(DWORD_PTR data, const wxTreeItemId& start)
{
    for (wxTreeItemId item = start.IsOk() ? start : FirstChildOf(*this, wxTreeItemId()); item.IsOk();
         item = NextInDepthFirstOrder(*this, item))
    {
        // A search for 0 stops at the first item without a record, such as a placeholder.
        if (GetItemValue(*this, item) == data)
            return item;
    }
    return wxTreeItemId();
}

void CTreeViewEx::DeleteChildItems(const wxTreeItemId& item)
{
    if (item.IsOk())
        DeleteChildren(item);
}

void CTreeViewEx::DeleteDummyChildren(const wxTreeItemId& item)
{
    if (!item.IsOk())
        return;
    wxTreeItemId child = FirstChildOf(*this, item);
    while (child.IsOk())
    {
        // The next sibling is fetched first, because a deleted child can no longer be asked for
        // it.
        const wxTreeItemId next = GetNextSibling(child);
        if (GetItemValue(*this, child) == 0)
            Delete(child);
        child = next;
    }
}

void CTreeViewEx::AddDummyChildAndCollapse(const wxTreeItemId& item)
{
    if (!item.IsOk())
        return;
    // Position 0 puts the dummy before the real children, so HasDummyChild meets it at once.
    SetItemValue(*this, InsertItem(item, 0, wxString()), 0);
    Collapse(item);
}

BOOL CTreeViewEx::HasDummyChild(const wxTreeItemId& item)
{
    if (!item.IsOk())
        return FALSE;
    for (wxTreeItemId child = FirstChildOf(*this, item); child.IsOk(); child = GetNextSibling(child))
    {
        if (GetItemValue(*this, child) == 0)
            return TRUE;
    }
    return FALSE;
}
