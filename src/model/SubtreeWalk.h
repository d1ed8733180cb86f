#pragma once
// Visiting every record below a record.

#include "model/TreeWalkVisitors.h"

class CTreeEntry;

// Calls the function for every descendant of the record, a parent before its children,
// children in array order; the record itself is not visited. When the function answers
// false for a record, its subtree is skipped and the walk goes on with its next sibling.
// Nothing for a null record.
void ForEachInSubtree(CTreeEntry* pEntry, const TreeEntryFunction& function);
