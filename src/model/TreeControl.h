#pragma once
// The tree control that records put themselves into. The extended tree control and
// the project tree view implement it on their window; item handles are opaque to
// the model. A null item stands for the invisible root above the top-level items.

#include "platform/CString.h"
#include "platform/Object.h"

struct TreeItemHandle;
using HTREEITEM = TreeItemHandle*;

class ITreeControl
{
public:
    virtual ~ITreeControl() = default;

    // Adds an item as the last child of the parent and answers it.
    virtual HTREEITEM InsertLastChild(HTREEITEM hParent, const CString& text, int image, int selectedImage,
                                      CObject* pData) = 0;
    // Null when there is none.
    virtual HTREEITEM GetFirstChild(HTREEITEM hItem) const = 0;
    virtual HTREEITEM GetNextSibling(HTREEITEM hItem) const = 0;
    // The first top-level item.
    virtual HTREEITEM GetRootItem() const = 0;
    virtual CObject* GetItemData(HTREEITEM hItem) const = 0;
    virtual BOOL IsExpanded(HTREEITEM hItem) const = 0;
    virtual void Expand(HTREEITEM hItem) = 0;
    virtual void Collapse(HTREEITEM hItem) = 0;
    // Deletes the item with all items below it.
    virtual void DeleteItem(HTREEITEM hItem) = 0;

    // The item operations of the project tree's answers to view hints.
    virtual HTREEITEM InsertFirstChild(HTREEITEM hParent, const CString& text, int image, int selectedImage,
                                       CObject* pData) = 0;
    // Inserts directly after hAfter, a child of hParent.
    virtual HTREEITEM InsertAfter(HTREEITEM hParent, HTREEITEM hAfter, const CString& text, int image,
                                  int selectedImage, CObject* pData) = 0;
    virtual CString GetItemText(HTREEITEM hItem) const = 0;
    virtual void SetItemText(HTREEITEM hItem, const CString& text) = 0;
    virtual int GetItemImage(HTREEITEM hItem) const = 0;
    virtual void SetItemImage(HTREEITEM hItem, int image, int selectedImage) = 0;
    // Null when nothing is selected.
    virtual HTREEITEM GetSelectedItem() const = 0;
    virtual void SelectItem(HTREEITEM hItem) = 0;
};
