#include "panes/ui/VorlagenListctrl.h"

#include "foundation/text/stringtables/StringTable.h"

namespace
{
constexpr UINT NameColumnTitleId = 11089;
constexpr BYTE TextWithoutCase = 1;
} // namespace

CVorlagenListctrl::~CVorlagenListctrl()
{
    DeleteAllItems();
}

bool CVorlagenListctrl::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CTreeEntryListctrl::Create(pParent, id, wxDefaultPosition, wxDefaultSize, wxLC_SINGLE_SEL | wxTAB_TRAVERSAL))
        return false;
    DeleteAllItems();
    DeleteAllColumns();
    InsertColumn(0, wxString(LoadResString(NameColumnTitleId).GetString()), wxLIST_FORMAT_LEFT, NameColumnWidth);
    const BYTE types[] = {TextWithoutCase};
    SetColumnTypes(types, 1);
    m_bSortEnabled = true;
    return true;
}

CString CVorlagenListctrl::GetFirstSelectedText() const
{
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? CString() : CString(GetItemText(row).wc_str());
}

void CVorlagenListctrl::UpdateColumnTitle()
{
    const CString title = LoadResString(NameColumnTitleId);
    if (GetColumnCount() < 1 || title.IsEmpty())
        return;
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT);
    column.SetText(wxString(title.GetString()));
    SetColumn(0, column);
}
