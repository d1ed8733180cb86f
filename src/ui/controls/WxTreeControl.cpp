/*
 * Translates the model's tree calls into calls on a wxTreeCtrl. A handle is the pointer inside a
 * wxTreeItemId, converted by ItemOf and HandleOf, so no table is kept and a handle is good only as
 * long as its item exists. A null handle means the top level when inserting or asking for the
 * first child; elsewhere it makes a call do nothing or give an empty answer. Records are kept as
 * item values.
 */
#include "ui/controls/WxTreeControl.h"

#include "ui/controls/TreeItemValues.h"

#include <wx/treectrl.h>

// Only a reference is kept, so the tree must outlive this object; CTreeViewEx ensures that by
// holding it as a member of the tree itself.
CWxTreeControl::CWxTreeControl(wxTreeCtrl& tree) : m_tree(tree) {}

HTREEITEM CWxTreeControl::InsertLastChild(HTREEITEM hParent, const CString& text, int image, int selectedImage,
                                          CObject* pData)
{
    // TopLevelParent creates the hidden root if there is none, so the first top-level insertion
    // needs no preparation.
    const wxTreeItemId parent = hParent != nullptr ? ItemOf(hParent) : TopLevelParent(m_tree);
    const wxTreeItemId item = m_tree.AppendItem(parent, wxString(text.GetString()), image, selectedImage);
    // An item without a record gets no value and reads back as 0, just like a placeholder, so
    // CTreeViewEx::DeleteDummyChildren would remove it.
    if (pData != nullptr)
        SetItemValue(m_tree, item, reinterpret_cast<DWORD_PTR>(pData));
    return HandleOf(item);
}

HTREEITEM CWxTreeControl::GetFirstChild(HTREEITEM hItem) const
{
    // A null handle becomes an invalid id, which FirstChildOf takes as the hidden root.
    // GetRootItem relies on this.
    return HandleOf(FirstChildOf(m_tree, ItemOf(hItem)));
}

HTREEITEM CWxTreeControl::GetNextSibling(HTREEITEM hItem) const
{
    // wx expects a valid item here and in the calls below, so null is answered before it reaches
    // the tree.
    if (hItem == nullptr)
        return nullptr;
    return HandleOf(m_tree.GetNextSibling(ItemOf(hItem)));
}

HTREEITEM CWxTreeControl::GetRootItem() const
{
    // The result is the first top-level item and not the root of the wx tree, which callers do not
    // get to see.
    return GetFirstChild(nullptr);
}

CObject* CWxTreeControl::GetItemData(HTREEITEM hItem) const
{
    // The cast back is right only for values stored from a CObject pointer, as the insert methods
    // do.
    return reinterpret_cast<CObject*>(GetItemValue(m_tree, ItemOf(hItem)));
}

BOOL CWxTreeControl::IsExpanded(HTREEITEM hItem) const
{
    return hItem != nullptr && m_tree.IsExpanded(ItemOf(hItem)) ? TRUE : FALSE;
}

void CWxTreeControl::Expand(HTREEITEM hItem)
{
    if (hItem != nullptr)
        m_tree.Expand(ItemOf(hItem));
}

void CWxTreeControl::Collapse(HTREEITEM hItem)
{
    if (hItem != nullptr)
        m_tree.Collapse(ItemOf(hItem));
}

void CWxTreeControl::DeleteItem(HTREEITEM hItem)
{
    if (hItem != nullptr)
        m_tree.Delete(ItemOf(hItem));
}

HTREEITEM CWxTreeControl::InsertFirstChild(HTREEITEM hParent, const CString& text, int image, int selectedImage,
                                           CObject* pData)
{
    const wxTreeItemId parent = hParent != nullptr ? ItemOf(hParent) : TopLevelParent(m_tree);
    return WithData(m_tree.PrependItem(parent, wxString(text.GetString()), image, selectedImage), pData);
}

HTREEITEM CWxTreeControl::InsertAfter(HTREEITEM hParent, HTREEITEM hAfter, const CString& text, int image,
                                      int selectedImage, CObject* pData)
{
    const wxTreeItemId parent = hParent != nullptr ? ItemOf(hParent) : TopLevelParent(m_tree);
    // No predecessor means the front. The original hParent is passed on, null included, and
    // InsertFirstChild resolves it again, finding the root that now exists.
    if (hAfter == nullptr)
        return InsertFirstChild(hParent, text, image, selectedImage, pData);
    return WithData(m_tree.InsertItem(parent, ItemOf(hAfter), wxString(text.GetString()), image, selectedImage),
                    pData);
}

// Last step of an insertion: attaches the record, if any, and makes the handle. An invalid item is
// left alone by SetItemValue and comes back as null.
HTREEITEM CWxTreeControl::WithData(const wxTreeItemId& item, CObject* pData)
{
    if (pData != nullptr)
        SetItemValue(m_tree, item, reinterpret_cast<DWORD_PTR>(pData));
    return HandleOf(item);
}

CString CWxTreeControl::GetItemText(HTREEITEM hItem) const
{
    return hItem != nullptr ? CString(m_tree.GetItemText(ItemOf(hItem)).wc_str()) : CString();
}

void CWxTreeControl::SetItemText(HTREEITEM hItem, const CString& text)
{
    if (hItem != nullptr)
        m_tree.SetItemText(ItemOf(hItem), wxString(text.GetString()));
}

int CWxTreeControl::GetItemImage(HTREEITEM hItem) const
{
    // wx also uses -1 for an item without an image, so callers cannot tell that case from a null
    // handle.
    return hItem != nullptr ? m_tree.GetItemImage(ItemOf(hItem)) : -1;
}

void CWxTreeControl::SetItemImage(HTREEITEM hItem, int image, int selectedImage)
{
    if (hItem == nullptr)
        return;
    // wx keeps a separate image for the selected state; with only the first call the item would
    // keep its old icon while selected.
    m_tree.SetItemImage(ItemOf(hItem), image, wxTreeItemIcon_Normal);
    m_tree.SetItemImage(ItemOf(hItem), selectedImage, wxTreeItemIcon_Selected);
}

HTREEITEM CWxTreeControl::GetSelectedItem() const
{
    // Without a selection wx gives an invalid id, which becomes null.
    return HandleOf(m_tree.GetSelection());
}

void CWxTreeControl::SelectItem(HTREEITEM hItem)
{
    if (hItem != nullptr)
        m_tree.SelectItem(ItemOf(hItem));
}

HTREEITEM CWxTreeControl::HandleOf(const wxTreeItemId& item) const
{
    // The root is turned into null so that a null handle means the top level in both directions:
    // passed back in as a parent, it leads to the same root.
    if (!item.IsOk() || IsTopLevelParent(m_tree, item))
        return nullptr;
    return static_cast<HTREEITEM>(item.GetID());
}

wxTreeItemId CWxTreeControl::ItemOf(HTREEITEM hItem)
{
    return wxTreeItemId(static_cast<void*>(hItem));
}
