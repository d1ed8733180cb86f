#pragma once
// Puts a child list of a record into a tree control, for record classes whose lists
// hold records only.

#include "model/TreeControl.h"
#include "platform/Arrays.h"

// Each visible record of the list, in list order, inserts itself under the item.
// Nothing for a null list.
void InsertChildEntriesIntoTree(CObArray* pList, ITreeControl* pTree, HTREEITEM hParentItem, int expand);
