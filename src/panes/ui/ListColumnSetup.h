#pragma once
// The columns of a pane's report list, given as a table: the list loses its rows and
// columns, gets one column a table row with its title from the string table, its
// alignment and width, then the sort types in table order, and sorts on a header click.

#include "platform/WinTypes.h"

#include <cstddef>

class CListCtrlEx;

struct ListColumn
{
    UINT nTitleId;
    int nWidth;
    int nFormat;
    // As ListItemComparison.h numbers them: 1 text without regard to case, 2 integer.
    BYTE nSortType;
};

void SetupListColumns(CListCtrlEx& list, const ListColumn* pColumns, size_t count);
