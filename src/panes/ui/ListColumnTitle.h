#pragma once
// A column title of a report list taken anew from the string table, after a change of
// language; an id without text leaves the title as it is.

#include "platform/WinTypes.h"

class wxListCtrl;

void SetColumnTitle(wxListCtrl& list, int column, UINT nStringId);
