#pragma once
// The columns of one line of an import file as the fields and value rules read them:
// numbered from 1, index 0 of the array being column 1.

#include "platform/Arrays.h"
#include "platform/CString.h"

// The text of the column, which must be 1 or more; a column beyond the line throws
// CInvalidArgException, which ends the line's value.
const CString& ImportColumnText(const CStringArray& columns, int column);
// The record split at the separator, a double quote at the start of a column quoting
// it. Columns are never cut by their length, which would shift every later column.
void SplitImportRecord(const CString& record, char separator, CStringArray& columns);
