#pragma once
// Going from a result row to its record in the project tree: the tree selects the
// record, and a follow page is shown through its main document.

class CTreeEntry;

// Nothing without an active project document or without record.
void GoToSearchRecord(CTreeEntry* pRecord);
