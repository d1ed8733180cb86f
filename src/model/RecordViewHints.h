#pragma once
// The helpers through which commands and forms tell the views that a record was
// modified or is to be selected.

class CTreeEntry;
class CView;

// Hint 5 (CTreeMark with activate, no refill, no target view) to the record's root
// document; nothing without one.
void MarkInViews(CTreeEntry* pEntry, int activate);
// Hint 1 to the record's own document only; nothing when its document is one found
// above it.
void NotifyViewsModified(CTreeEntry* pEntry);
// Hint 1 naming the form as sender, to the record's root document. A record without
// root document is first bound to the document of the form's shown record, when a
// form is given.
void NotifyViewsModifiedBy(CTreeEntry* pEntry, CView* pFormView, CTreeEntry* pFormEntry);
