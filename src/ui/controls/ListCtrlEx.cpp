/*
 * Runs a report list that sorts and colours its own rows. A header click or SortByColumn sets
 * column and direction and hands over to SortRows, which works out the new order from the column's
 * texts and then rewrites the rows in place. The column types must be set before a sort can move
 * anything. Row colours are brought up to date just before the rows are painted.
 */
#include "ui/controls/ListCtrlEx.h"

#include "look/ui/ExplorerTheme.h"
#include "ui/controls/ListItemComparison.h"
#include "ui/controls/ListSortItem.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include <wx/settings.h>

namespace
{
constexpr long kMovingStates = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;

wxColour ColourOf(COLORREF colour)
{
    return wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

COLORREF ColorRefOf(const wxColour& colour)
{
    return RGB(colour.Red(), colour.Green(), colour.Blue());
}

// Everything of a row that moves with it when the rows are put in a new order.
struct RowContent
{
    std::vector<wxString> texts;
    int image = -1;
    long state = 0;
    bool checked = false;
    wxColour textColour;
    wxFont font;
};
} // namespace

CListCtrlEx::CListCtrlEx() = default;

CListCtrlEx::~CListCtrlEx() = default;

bool CListCtrlEx::Create(wxWindow* pParent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxListCtrl::Create(pParent, id, pos, size, (style & ~wxLC_MASK_TYPE) | wxLC_REPORT))
        return false;
    ApplyExplorerTheme(this);
    Bind(wxEVT_LIST_COL_CLICK, &CListCtrlEx::OnColumnClick, this);
    GetRowsWindow()->Bind(wxEVT_PAINT, &CListCtrlEx::OnRowsPaint, this);
    return true;
}

// Only addresses are compared, so the type of m_mainWin need not be known; the list itself is the
// answer when no child matches.
wxWindow* CListCtrlEx::GetRowsWindow() const
{
    // The rows window is a child of the list whose class wx keeps to itself.
    for (wxWindow* pChild : GetChildren())
    {
        if (static_cast<const void*>(pChild) == static_cast<const void*>(m_mainWin))
            return pChild;
    }
    return const_cast<CListCtrlEx*>(this);
}

bool CListCtrlEx::SetColumnTypes(const BYTE* pTypes, unsigned int count)
{
    m_pColumnTypes.reset();
    m_nColumnTypes = 0;
    // Null or a count of 0 clears the types and counts as success.
    if (pTypes == nullptr || count == 0)
        return true;
    if (std::any_of(pTypes, pTypes + count, [](BYTE type) { return type > kHighestSortType; }))
        return false;
    m_pColumnTypes = std::make_unique<BYTE[]>(count);
    std::memcpy(m_pColumnTypes.get(), pTypes, count);
    m_nColumnTypes = count;
    return true;
}

bool CListCtrlEx::SortByColumn(int column)
{
    // Column and direction are kept for OnColumnClick, so a click on the same header next turns
    // the order to descending.
    m_bAscending = 1;
    m_nSortColumn = column;
    SortRows(false);
    return true;
}

COLORREF CListCtrlEx::GetRowColor(int row, DWORD_PTR /*itemData*/)
{
    if (row % 2 == 0)
        return RGB(255, 255, 196);
    return ColorRefOf(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}

void CListCtrlEx::UpdateRowColors()
{
    UpdateRowColors(0, GetItemCount() - 1);
}

// Both ends are clamped to the rows there are; an empty list gives last = -1 and the loop does
// nothing.
void CListCtrlEx::UpdateRowColors(long first, long last)
{
    last = std::min<long>(last, GetItemCount() - 1);
    for (long row = std::max(first, 0L); row <= last; ++row)
    {
        const wxColour colour = ColourOf(GetRowColor(static_cast<int>(row), GetItemData(row)));
        // Only a changed colour is set, since setting one repaints the row.
        if (GetItemBackgroundColour(row) != colour)
            SetItemBackgroundColour(row, colour);
    }
}

void CListCtrlEx::OnRowsPaint(wxPaintEvent& event)
{
    const long top = GetTopItem();
    // The range reaches past the full rows to take in one cut off at the bottom: with top 10 and
    // 20 rows a page, rows 10 to 31 are checked. Skipping the event then lets the window paint.
    UpdateRowColors(top, top + GetCountPerPage() + 1);
    event.Skip();
}

int CListCtrlEx::GetStateImage(long row) const
{
    if (!HasCheckBoxes() || row < 0 || row >= GetItemCount())
        return 0;
    return IsItemChecked(row) ? 2 : 1;
}

// Image 0 and a row out of range are ignored. Image 2 checks the box, any other number unchecks
// it, and boxes are switched on for the whole list if need be.
void CListCtrlEx::SetStateImage(long row, int image)
{
    if (image == 0 || row < 0 || row >= GetItemCount())
        return;
    if (!HasCheckBoxes())
        EnableCheckBoxes(true);
    CheckItem(row, image == 2);
}

void CListCtrlEx::OnColumnClick(wxListEvent& event)
{
    if (!m_bSortEnabled || event.GetColumn() < 0)
        return;
    m_bAscending = event.GetColumn() == m_nSortColumn ? !m_bAscending : 1;
    m_nSortColumn = event.GetColumn();
    SortRows(true);
}

void CListCtrlEx::SortRows(bool clearSelection)
{
    const long count = GetItemCount();
    // This comes before the check of the sort type, so a header click that sorts nothing still
    // drops the selection.
    if (clearSelection)
    {
        for (long row = 0; row < count; ++row)
            SetItemState(row, 0, wxLIST_STATE_SELECTED);
    }
    // Without a sort type for the column there is nothing to order by.
    if (m_nSortColumn < 0 || static_cast<unsigned int>(m_nSortColumn) >= m_nColumnTypes || count < 2)
        return;

    std::vector<ListSortItem> items(static_cast<size_t>(count));
    for (long row = 0; row < count; ++row)
        items[static_cast<size_t>(row)] = {GetItemData(row), CString(GetItemText(row, m_nSortColumn).wc_str())};
    const LPARAM parameter = MakeSortParameter(m_bAscending, m_pColumnTypes[m_nSortColumn]);
    // order[new row] is the old row: the texts b, a, c ascending give 1, 0, 2, so row 0 takes its
    // content from old row 1. Sorting indexes leaves the list untouched until the order is known.
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&items, parameter](size_t a, size_t b)
                     { return CompareItems(items[a].text, items[b].text, parameter) < 0; });
    // The indexes are a permutation, so being sorted means that no row moves; sort type 4 ends
    // here.
    if (std::is_sorted(order.begin(), order.end()))
        return;

    const int columns = GetColumnCount();
    // Every row is copied out before the first is written, since writing in place overwrites rows
    // still to be read. The background is left out, as OnRowsPaint sets it by position.
    std::vector<RowContent> rows(items.size());
    for (long row = 0; row < count; ++row)
    {
        RowContent& content = rows[static_cast<size_t>(row)];
        for (int column = 0; column < columns; ++column)
            content.texts.push_back(GetItemText(row, column));
        wxListItem item;
        item.SetId(row);
        item.SetMask(wxLIST_MASK_IMAGE);
        GetItem(item);
        content.image = item.GetImage();
        content.state = GetItemState(row, kMovingStates);
        content.checked = HasCheckBoxes() && IsItemChecked(row);
        content.textColour = GetItemTextColour(row);
        content.font = GetItemFont(row);
    }
    // All contents move first and the states after, so that whoever hears of a
    // selection change finds every row whole.
    Freeze();
    for (long row = 0; row < count; ++row)
    {
        const size_t from = order[static_cast<size_t>(row)];
        const RowContent& content = rows[from];
        for (int column = 0; column < columns; ++column)
            SetItem(row, column, content.texts[static_cast<size_t>(column)]);
        SetItemImage(row, content.image);
        SetItemPtrData(row, items[from].itemData);
        if (HasCheckBoxes())
            CheckItem(row, content.checked);
        SetItemTextColour(row, content.textColour);
        SetItemFont(row, content.font);
    }
    // Rows whose new content has no state are cleared first. The mask in the next loop also
    // removes a single state its row should not have, such as the focus on a row that is now only
    // selected.
    for (long row = 0; row < count; ++row)
    {
        if (GetItemState(row, kMovingStates) != 0 && rows[order[static_cast<size_t>(row)]].state == 0)
            SetItemState(row, 0, kMovingStates);
    }
    for (long row = 0; row < count; ++row)
    {
        const long state = rows[order[static_cast<size_t>(row)]].state;
        if (state != 0)
            SetItemState(row, state, kMovingStates);
    }
    Thaw();
}
