#pragma once
// Index tabs: a row of sub-folders that act like the tabs of a paper file, the letters
// A to Z, a numbered series or the twelve month names. The options dialog is installed
// by the window side; without it the command does nothing.

#include "platform/CString.h"

#include <functional>
#include <vector>

struct CIndexTabOptions
{
    BOOL Alphabetisch = FALSE;
    BOOL Zahlen = FALSE;
    CString TextVor;
    int Von = 0;
    int Bis = 10;
    CString TextNach;
    BOOL Monatsnamen = FALSE;
};

// Shows the options; false when the user cancelled.
using IndexTabOptionsDialog = std::function<bool(CIndexTabOptions& options)>;
// An empty dialog takes it away again.
void SetIndexTabOptionsDialog(IndexTabOptionsDialog dialog);
const IndexTabOptionsDialog& GetIndexTabOptionsDialog();

// The names of the one series the options choose: letters before numbers before months.
std::vector<CString> IndexTabNames(const CIndexTabOptions& options);
