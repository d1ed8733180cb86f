#pragma once
// The order in which a pasted subtree is renumbered, linked and announced. Records
// moved by drag and drop (DropInProgress) keep their ids and are not told they are copies.

#include <functional>

class CTreeDocument;
class CTreeEntry;

// The reference collection runs over the whole target document first. Then, unless a
// drop is in progress, gives every pasted record a new id of the target
// document and lets the records move their references to the new ids. Then link runs
// (it links the record into its parent's list and sends the insertion hint); then,
// unless a drop is in progress, the records learn they are copies. Last CSaveAll goes
// to the pasted record and it is marked modified.
void LinkPastedSubtree(CTreeEntry* pPasted, CTreeDocument* pTargetDocument,
                       const std::function<void()>& link);
