#pragma once
// Shift+Enter in a result list: the project tree's list of marked records becomes the
// row's record, the rows of the record and of its follow pages leave the list, and the
// folder of the marked record takes in the documents marked in the project tree.

#include <functional>

class CTreeEntry;

// Nothing without record or without project tree view; without marked record only the
// view's list changes.
void MoveSearchRecordToMarkedFolder(CTreeEntry* pRecord, const std::function<void(CTreeEntry*)>& removeRowsOf);
