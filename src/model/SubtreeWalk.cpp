/*
 * Wraps the function in a visitor and starts it at the record's children, so the record itself is
 * left out.
 */
#include "model/SubtreeWalk.h"

#include "model/TreeEntry.h"

void ForEachInSubtree(CTreeEntry* pEntry, const TreeEntryFunction& function)
{
    if (pEntry == nullptr)
        return;
    // A null record is answered with true without calling the function, which may thus rely on a
    // real pointer.
    COSpider visitor([&function](CTreeEntry* pVisited) { return pVisited == nullptr || function(pVisited); });
    pEntry->AcceptChildren(&visitor);
}
