/*
 * Walks the list by index and leaves the insertion to each record. Null slots and hidden records
 * are skipped; the cast is unchecked.
 */
#include "model/ChildEntriesInTree.h"

#include "model/TreeEntry.h"

void InsertChildEntriesIntoTree(CObArray* pList, ITreeControl* pTree, HTREEITEM hParentItem, int expand)
{
    if (pList == nullptr)
        return;
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    {
        auto* pEntry = static_cast<CTreeEntry*>(pList->GetAt(i));
        if (pEntry != nullptr && pEntry->IsVisible())
            pEntry->InsertIntoTree(pTree, hParentItem, expand);
    }
}
