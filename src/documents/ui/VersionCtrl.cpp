/*
 * Shows version rows as three text columns and gives the selected version back as a number. Create
 * must run before Fill, because the rows need its columns. GetSelectedVersion reads the number
 * from the row's first cell, not from its position, so it stays right when a sort has moved the
 * rows.
 */
#include "documents/ui/VersionCtrl.h"

#include "documents/DocumentVersions.h"
#include "foundation/text/stringtables/StringTable.h"

namespace
{
constexpr UINT NumberColumnStringId = 12585;
constexpr UINT DateColumnStringId = 12586;
constexpr UINT SizeColumnStringId = 12587;
// Text without regard to case, date, integer.
constexpr BYTE ColumnTypes[] = {1, 3, 2};
} // namespace

bool CVersionCtrl::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CListCtrlEx::Create(pParent, id, wxDefaultPosition, wxDefaultSize, wxLC_SINGLE_SEL))
        return false;
    DeleteAllItems();
    DeleteAllColumns();
    InsertColumn(0, wxString(LoadResString(NumberColumnStringId).GetString()), wxLIST_FORMAT_LEFT, 80);
    InsertColumn(1, wxString(LoadResString(DateColumnStringId).GetString()), wxLIST_FORMAT_LEFT, 140);
    InsertColumn(2, wxString(LoadResString(SizeColumnStringId).GetString()), wxLIST_FORMAT_RIGHT, 240);
    // The types follow the order of the columns inserted above, and the 3 must match the length of
    // ColumnTypes.
    SetColumnTypes(ColumnTypes, 3);
    m_bSortEnabled = true;
    return true;
}

void CVersionCtrl::Fill(const std::vector<DocumentVersionRow>& rows)
{
    DeleteAllItems();
    for (const DocumentVersionRow& row : rows)
    {
        const long item = InsertItem(GetItemCount(), wxString(row.number.GetString()));
        SetItem(item, 1, wxString(row.date.GetString()));
        SetItem(item, 2, wxString(row.size.GetString()));
    }
}

int CVersionCtrl::GetSelectedVersion() const
{
    const long item = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (item < 0)
        return -1;
    const wxString text = GetItemText(item, 0);
    long number = 0;
    // ToLong fails unless the whole text is a number: "12" gives 12, "12a" gives -1.
    if (text.IsEmpty() || !text.ToLong(&number))
        return -1;
    return static_cast<int>(number);
}
