#pragma once
// The program's report list: rows coloured by GetRowColor, a selection bar over all
// columns, check images, and sorting by one column according to the sort type the
// owner gives each column (see ListItemComparison.h), on a header click or on request.
//
// Calling order of the owners: Create, insert the columns, SetColumnTypes with one type
// per column, set m_bSortEnabled, then insert the rows with their texts and item data.

#include "platform/WinTypes.h"
#include "ui/controls/HeaderCtrlEx.h"

#include <memory>

#include <wx/listctrl.h>

class CListCtrlEx : public wxListCtrl
{
public:
    CListCtrlEx();
    ~CListCtrlEx() override;

    // Always in report view; the style bits are added to that.
    bool Create(wxWindow* pParent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // Copies one sort type per column. A type above 6 rejects the whole array: the list
    // then has no column types and the answer is false.
    bool SetColumnTypes(const BYTE* pTypes, unsigned int count);
    // Sorts ascending by the column and keeps the selection; always true. Without a
    // sort type for the column the rows stay as they are.
    bool SortByColumn(int column);

    // The background of an unselected row: row 0, 2, … RGB(255,255,196), the others the
    // window colour.
    virtual COLORREF GetRowColor(int row, DWORD_PTR itemData);
    // Gives every row the background that GetRowColor answers for it now. The list does
    // this for the rows in view before each paint, so owners need not call it.
    void UpdateRowColors();

    // State image 1 is an unchecked, 2 a checked box; 0 while the list shows no boxes.
    // A click on a box flips it between 1 and 2.
    int GetStateImage(long row) const;
    void SetStateImage(long row, int image);

    // A left click on a column header sorts by that column; owners switch it on after
    // giving the column types.
    bool m_bSortEnabled = false;

protected:
    // The window that shows the rows and receives their mouse and key input.
    wxWindow* GetRowsWindow() const;

    // Column of the last sort, -1 before any, and its direction.
    int m_nSortColumn = -1;
    int m_bAscending = 1;
    std::unique_ptr<BYTE[]> m_pColumnTypes;
    unsigned int m_nColumnTypes = 0;
    CHeaderCtrlEx m_Header;

private:
    void OnColumnClick(wxListEvent& event);
    void OnRowsPaint(wxPaintEvent& event);
    void UpdateRowColors(long first, long last);
    // Sorts by m_nSortColumn in m_bAscending's direction; equal rows keep their order.
    void SortRows(bool clearSelection);
};
