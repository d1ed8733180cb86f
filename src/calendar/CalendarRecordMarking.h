#pragma once
// The calendar selects an entry's record in the project tree: only a live record of the
// active project, and only when that project has a view to show it.

class CTreeEntry;

void MarkRecordInProjectTree(CTreeEntry* pRecord);
