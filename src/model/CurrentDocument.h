#pragma once
// The document record that was selected last; null when none. The record is not
// owned: the record clears it when it is destroyed, and a selection of another kind
// (a binder entry) may clear it too.

class CTreeEntry;

extern CTreeEntry* g_pCurrentDocument;
