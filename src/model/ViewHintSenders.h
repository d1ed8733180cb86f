#pragma once
// The helpers through which records tell the views of their documents what changed.

class CTreeEntry;

// Hint 2 when the parent reports a visible predecessor of the record, else hint 3,
// to the record's root document; nothing without parent or root document.
void NotifyViewsEntryInserted(CTreeEntry* pEntry, CTreeEntry* pParent);
