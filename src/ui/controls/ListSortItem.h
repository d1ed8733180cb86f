#pragma once
// One row of a sortable list while it is sorted: the row's own item data and its text
// in the sort column, read once before the sort.

#include "platform/CString.h"
#include "platform/WinTypes.h"

struct ListSortItem
{
    DWORD_PTR itemData = 0;
    CString text;
};
