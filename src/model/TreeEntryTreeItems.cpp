// How records put themselves into a tree control, and the bodies that container
// records share for their child arrays.

#include "model/TreeEntry.h"

void CTreeEntry::InsertChildItems(ITreeControl* /*pTree*/, HTREEITEM /*hItem*/, int /*expand*/) {}

void CTreeEntry::InsertItemsOfArray(CObArray* pArray, ITreeControl* pTree, HTREEITEM hItem, int expand)
{
    if (pArray == nullptr || pTree == nullptr)
        return;
    for (INT_PTR i = 0; i < pArray->GetSize(); ++i)
    {
        // An empty slot or an element that is no CTreeEntry gives null here and is passed over, so
        // gaps in the array do no harm.
        CTreeEntry* entry = DYNAMIC_DOWNCAST(CTreeEntry, pArray->GetAt(i));
        if (entry != nullptr && entry->IsVisible())
            entry->InsertIntoTree(pTree, hItem, expand);
    }
}

void CTreeEntry::InsertIntoTree(ITreeControl* /*pTree*/, HTREEITEM /*hParentItem*/, int /*expand*/) {}

void CTreeEntry::InsertThisIntoTree(ITreeControl* pTree, HTREEITEM hParentItem, int expand)
{
    if (pTree == nullptr)
        return;
    // Called before the image and the name are read, so a change the hook makes to the record
    // still shows in the new item.
    OnBeforeTreeInsert(pTree, hParentItem, expand);
    const int image = GetImageIndex();
    HTREEITEM item = pTree->InsertLastChild(hParentItem, GetDisplayName(), image, image, this);
    if (expand)
    {
        InsertChildItems(pTree, item, expand);
        pTree->Expand(item);
    }
    else if (HasChildItems(1))
    {
        if (pTree->IsExpanded(item))
        {
            // Expand is 0 for the children, so they are inserted without opening their own levels;
            // those with visible children get a placeholder unless the control already shows them
            // expanded.
            InsertChildItems(pTree, item, 0);
            pTree->Expand(item);
        }
        else
            AddPlaceholderChildItem(pTree, item);
    }
}

// A blank child without data lets the control offer the item for expansion while its real children
// are not built yet. An item that already has a child is left alone, so a second call adds
// nothing.
void CTreeEntry::AddPlaceholderChildItem(ITreeControl* pTree, HTREEITEM hItem)
{
    if (pTree == nullptr || pTree->GetFirstChild(hItem) != nullptr)
        return;
    pTree->InsertLastChild(hItem, CString(), 0, 0, nullptr);
    pTree->Collapse(hItem);
}

void CTreeEntry::RefreshTreeItem(ITreeControl* pTree)
{
    if (pTree == nullptr)
        return;
    HTREEITEM item = pTree->GetRootItem();
    while (item != nullptr && pTree->GetItemData(item) != this)
        item = pTree->GetNextSibling(item);
    if (item == nullptr)
        return;
    // The first child is fetched anew each time because a deleted item's handle cannot be used to
    // go on. A placeholder child goes in the same way.
    while (HTREEITEM child = pTree->GetFirstChild(item))
        pTree->DeleteItem(child);
    InsertChildItems(pTree, item, 0);
    pTree->Expand(item);
}

void CTreeEntry::DeleteChildEntries(CObArray* pArray)
{
    if (pArray == nullptr)
        return;
    // Each slot is emptied before its record goes: a destructor that walks the tree
    // meets no record deleted before it. The count is read again for each step.
    for (INT_PTR i = 0; i < pArray->GetSize(); ++i)
    {
        CObject* pChild = pArray->GetAt(i);
        pArray->SetAt(i, nullptr);
        delete pChild;
    }
    // The slots are all null by now; this drops the slots, while the array object itself stays
    // with its owner.
    pArray->RemoveAll();
}

int CTreeEntry::HasChildren(const CObArray* pArray)
{
    return pArray != nullptr && pArray->GetSize() > 0 ? 1 : 0;
}

// pPredecessor is carried in and out: it moves to each visible record met before pChild and keeps
// its old value if there is none. With A visible, B hidden and C sought, the answer is TRUE and A.
// FALSE means that pChild was not in this array; pPredecessor may have moved to the array's last
// visible record, so a caller can continue with its next array.
BOOL CTreeEntry::FindVisiblePredecessor(const CObArray* pArray, CObject* pChild, CTreeEntry*& pPredecessor)
{
    if (pArray == nullptr)
        return FALSE;
    for (INT_PTR i = 0; i < pArray->GetSize(); ++i)
    {
        CObject* element = pArray->GetAt(i);
        // Compared before the cast and the visibility test, so a hidden child is found too and
        // never becomes its own predecessor.
        if (element == pChild)
            return TRUE;
        CTreeEntry* entry = DYNAMIC_DOWNCAST(CTreeEntry, element);
        if (entry != nullptr && entry->IsVisible())
            pPredecessor = entry;
    }
    return FALSE;
}

void CTreeEntry::SetDocumentOfChildren(CObArray* pArray, CObject* pDocument)
{
    if (pArray == nullptr)
        return;
    for (INT_PTR i = 0; i < pArray->GetSize(); ++i)
    {
        if (CTreeEntry* entry = DYNAMIC_DOWNCAST(CTreeEntry, pArray->GetAt(i)))
            entry->SetDocument(pDocument);
    }
}
