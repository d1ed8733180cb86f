/*
 * Sets up a one-column report of names and hands out the selected text; filling it is left to the
 * owner, and Create must run before the title can be changed.
 */
#include "panes/ui/VorlagenListctrl.h"

#include "panes/ui/ListColumnSetup.h"
#include "panes/ui/ListColumnTitle.h"

namespace
{
constexpr UINT NameColumnTitleId = 11089;
constexpr BYTE TextWithoutCase = 1;
constexpr ListColumn Columns[] = {
    {NameColumnTitleId, CVorlagenListctrl::NameColumnWidth, wxLIST_FORMAT_LEFT, TextWithoutCase},
};
} // namespace

bool CVorlagenListctrl::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CTreeEntryListctrl::Create(pParent, id, wxDefaultPosition, wxDefaultSize,
                                    wxLC_SINGLE_SEL | wxTAB_TRAVERSAL))
        return false;
    SetupListColumns(*this, Columns, std::size(Columns));
    return true;
}

CString CVorlagenListctrl::GetFirstSelectedText() const
{
    // Starting from -1 searches from the first row; a negative result means nothing is selected.
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? CString() : CString(GetItemText(row).wc_str());
}

void CVorlagenListctrl::UpdateColumnTitle()
{
    SetColumnTitle(*this, 0, NameColumnTitleId);
}
