/*
 * Turns the insertion of a record into the one view hint that fits its position.
 */
#include "model/ViewHintSenders.h"

#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/ViewHints.h"

void NotifyViewsEntryInserted(CTreeEntry* pEntry, CTreeEntry* pParent)
{
    if (pEntry == nullptr || pParent == nullptr)
        return;
    // The predecessor decides between the two hints below, so the parent must already know the
    // record's place.
    CTreeEntry* predecessor = pParent->GetVisiblePredecessor(pEntry);
    CTreeDocument* root = pEntry->GetRootDocument();
    if (root == nullptr)
        return;
    if (predecessor != nullptr)
    {
        // The hint lives on the stack, so views must not keep its address.
        CTreeAddBehind hint(0, 1, predecessor, pParent, pEntry);
        root->UpdateAllViews(nullptr, kHintEntryAddedBehind, &hint);
    }
    else
    {
        CTreeAddChild hint(0, 0, pParent, pEntry);
        root->UpdateAllViews(nullptr, kHintEntryAddedChild, &hint);
    }
}
