#pragma once
// The list of a document's old versions on the document form: number, date and size
// of each version copy, sorted by a click on a column's header (the number as text, so
// 10 comes before 2; the date as a date; the size as a number).

#include "ui/controls/ListCtrlEx.h"

#include <vector>

struct DocumentVersionRow;

class CVersionCtrl : public CListCtrlEx
{
public:
    CVersionCtrl() = default;

    // The report list with its three columns, a single selection always shown.
    bool Create(wxWindow* pParent, wxWindowID id);
    // The rows in the given order, the ones shown before gone.
    void Fill(const std::vector<DocumentVersionRow>& rows);
    // The number of the first selected row; -1 without a selection or number.
    int GetSelectedVersion() const;
};
