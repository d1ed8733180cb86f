#pragma once
// A wx tree as the records fill it: the tree control interface of the model over a
// wxTreeCtrl. The null item stands for the hidden root above the top-level items.

#include "model/TreeControl.h"

class wxTreeCtrl;
class wxTreeItemId;

class CWxTreeControl : public ITreeControl
{
public:
    explicit CWxTreeControl(wxTreeCtrl& tree);

    HTREEITEM InsertLastChild(HTREEITEM hParent, const CString& text, int image, int selectedImage,
                              CObject* pData) override;
    HTREEITEM GetFirstChild(HTREEITEM hItem) const override;
    HTREEITEM GetNextSibling(HTREEITEM hItem) const override;
    HTREEITEM GetRootItem() const override;
    CObject* GetItemData(HTREEITEM hItem) const override;
    BOOL IsExpanded(HTREEITEM hItem) const override;
    void Expand(HTREEITEM hItem) override;
    void Collapse(HTREEITEM hItem) override;
    void DeleteItem(HTREEITEM hItem) override;
    HTREEITEM InsertFirstChild(HTREEITEM hParent, const CString& text, int image, int selectedImage,
                               CObject* pData) override;
    HTREEITEM InsertAfter(HTREEITEM hParent, HTREEITEM hAfter, const CString& text, int image, int selectedImage,
                          CObject* pData) override;
    CString GetItemText(HTREEITEM hItem) const override;
    void SetItemText(HTREEITEM hItem, const CString& text) override;
    int GetItemImage(HTREEITEM hItem) const override;
    void SetItemImage(HTREEITEM hItem, int image, int selectedImage) override;
    HTREEITEM GetSelectedItem() const override;
    void SelectItem(HTREEITEM hItem) override;

    // Null for an invalid item and for the hidden root.
    HTREEITEM HandleOf(const wxTreeItemId& item) const;
    // Invalid for null.
    static wxTreeItemId ItemOf(HTREEITEM hItem);

private:
    HTREEITEM WithData(const wxTreeItemId& item, CObject* pData);

    wxTreeCtrl& m_tree;
};
