#pragma once
// The marked tree entry: the record selected in the project tree view that handled the
// last selection change. The main window's key commands, its report handlers and most
// menu commands act on it. It is not owned; it is dropped when the record or one of its
// ancestors is deleted, so it never outlives its record.

class CTreeEntry;

// Null when nothing is marked or the record is gone.
CTreeEntry* GetMarkedRecord();
// Null clears it.
void SetMarkedRecord(CTreeEntry* pEntry);
