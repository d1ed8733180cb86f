/*
 * Walks from one tree entry to the nearest document item before or after it. The visible part of
 * the tree is flattened into a list, the neighbour is taken from that list, and items whose data
 * is no document are passed over. Opening a collapsed document changes what is visible, so the
 * list is built anew for every look and must not be kept across an expansion.
 */
#include "viewer/DocumentStepping.h"

#include "documents/Dokumentendatei.h"
#include "model/ProjectTreeView.h"

#include <vector>

namespace
{
void AddVisible(const ITreeControl& tree, HTREEITEM hFirst, std::vector<HTREEITEM>& items)
{
    for (HTREEITEM hItem = hFirst; hItem != nullptr; hItem = tree.GetNextSibling(hItem))
    {
        items.push_back(hItem);
        if (tree.IsExpanded(hItem))
            AddVisible(tree, tree.GetFirstChild(hItem), items);
    }
}

// The item beside the given one in the order the tree shows them; null at either end.
HTREEITEM VisibleNeighbour(const ITreeControl& tree, HTREEITEM hItem, int direction)
{
    std::vector<HTREEITEM> items;
    AddVisible(tree, tree.GetRootItem(), items);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == hItem)
        {
            if (direction > 0)
                return i + 1 < items.size() ? items[i + 1] : nullptr;
            return i > 0 ? items[i - 1] : nullptr;
        }
    return nullptr;
}

CDokumentendatei* DocumentOf(const ITreeControl& tree, HTREEITEM hItem)
{
    return DYNAMIC_DOWNCAST(CDokumentendatei, tree.GetItemData(hItem));
}

void ExpandDocumentItem(ITreeControl& tree, HTREEITEM hItem)
{
    // Only document items are opened. Other collapsed items stay closed, so documents inside them
    // are not visited.
    if (tree.GetFirstChild(hItem) != nullptr && !tree.IsExpanded(hItem) && DocumentOf(tree, hItem) != nullptr)
        tree.Expand(hItem);
}
} // namespace

int StepDocument(IProjectTreeView* pView, CTreeEntry* pStart, int direction,
                 const std::function<void(CTreeEntry* pDocument)>& select)
{
    if (pView == nullptr || pStart == nullptr || pView->GetTreeControl() == nullptr)
        return 0;
    ITreeControl& tree = *pView->GetTreeControl();
    HTREEITEM hItem = pView->FindItemOfEntry(pStart);
    if (hItem == nullptr)
        return 0;
    // Going down, the start item is opened before the first look, so that its first child comes
    // next and not its next sibling.
    if (direction > 0)
        ExpandDocumentItem(tree, hItem);
    for (;;)
    {
        HTREEITEM hNext = VisibleNeighbour(tree, hItem, direction);
        if (hNext != nullptr && direction < 0)
        {
            // The deepest last child of the document above comes before it.
            ExpandDocumentItem(tree, hNext);
            // The second look is needed because the expansion may have put new items in between.
            // With a closed document A (children a1, a2) above B, the first look from B finds A
            // and the second finds a2.
            hNext = VisibleNeighbour(tree, hItem, direction);
        }
        if (hNext == nullptr)
            return 0;
        hItem = hNext;
        if (CDokumentendatei* pDocument = DocumentOf(tree, hItem))
        {
            select(pDocument);
            return 1;
        }
    }
}
