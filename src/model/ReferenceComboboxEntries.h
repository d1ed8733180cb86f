#pragma once
// The names a reference chooser offers for a key ("WebUserAuswahl"), collected once per
// project document from the records that answer the key and kept in the document's
// chooser cache until the document is closed.

#include "platform/Arrays.h"

class CTreeEntry;

// Fills the list with the key's names, each once, in the order collected. 0, leaving
// the list untouched, without record, list or root document; 0 after emptying it when
// the key is not cached and the document has no root record.
int CollectReferenceComboboxEntries(const CString& key, CTreeEntry* pEntry, CStringArray* pList);
