/*
 * Keeps a record behind each row and turns the selected row into a command on that record. AddRow
 * stores the record as item data, and GetSelectedRecord gets it back by way of LiveEntryOf. The
 * double click uses that record directly, while both menu commands first narrow it to a folder.
 */
#include "panes/ui/OrdnerListctrl.h"

#include "folders/Ordner.h"
#include "panes/FolderListGoTo.h"
#include "panes/MoveMarkedDocuments.h"
#include "panes/ui/ContextMenuPopup.h"
#include "panes/ui/ListColumnSetup.h"
#include "panes/ui/ListColumnTitle.h"
#include "ui/controls/TreeImageList.h"

namespace
{
constexpr BYTE TextWithoutCase = 1;
constexpr ListColumn Columns[] = {
    {COrdnerListctrl::NameColumnTitleId, COrdnerListctrl::NameColumnWidth, wxLIST_FORMAT_LEFT,
     TextWithoutCase},
};
} // namespace

COrdnerListctrl::~COrdnerListctrl()
{
    DeleteAllItems();
}

bool COrdnerListctrl::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CTreeEntryListctrl::Create(pParent, id, wxDefaultPosition, wxDefaultSize,
                                    wxLC_SINGLE_SEL | wxTAB_TRAVERSAL))
        return false;
    SetupListColumns(*this, Columns, std::size(Columns));
    // wxWidgets sends this event for Enter as well as for a double click.
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnDoubleClick(); });
    Bind(wxEVT_CONTEXT_MENU, &COrdnerListctrl::OnContextMenu, this);
    Bind(wxEVT_MENU, &COrdnerListctrl::OnMenu, this);
    return true;
}

void COrdnerListctrl::AddRow(CTreeEntry* pRecord, const CString& text)
{
    // The program's record images, published by the application image list once loaded.
    if (g_pTreeImageList != nullptr && GetImageList(wxIMAGE_LIST_SMALL) != g_pTreeImageList)
        SetImageList(g_pTreeImageList, wxIMAGE_LIST_SMALL);
    const long row = InsertItem(GetItemCount(), wxString(text.GetString()),
                                pRecord != nullptr ? pRecord->GetImageIndex() : 0);
    // The index InsertItem returns is the one to use; it is -1 when the insertion failed, and then
    // there is no row to carry the record.
    if (row >= 0)
        SetItemEntry(row, pRecord);
}

CTreeEntry* COrdnerListctrl::GetSelectedRecord() const
{
    // One search from -1 is enough, as the list was created with single selection.
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? nullptr : LiveEntryOf(GetItemData(row));
}

COrdner* COrdnerListctrl::GetSelectedFolder() const
{
    return FolderOfRow(GetSelectedRecord());
}

void COrdnerListctrl::UpdateColumnTitle()
{
    if (GetColumnCount() > 0)
        SetColumnTitle(*this, 0, NameColumnTitleId);
}

void COrdnerListctrl::OnDoubleClick()
{
    // The record is passed on as it is, so an archive's row works here too, whereas OnGoTo gets
    // null for an archive.
    GoToFolderListRecord(GetSelectedRecord());
}

void COrdnerListctrl::OnGoTo()
{
    GoToFolder(GetSelectedFolder());
}

// Without the leading :: the name would find this method, which takes no argument, and the call
// wouldn't compile.
void COrdnerListctrl::OnMoveMarkedDocumentsHere()
{
    ::OnMoveMarkedDocumentsHere(GetSelectedFolder());
}

void COrdnerListctrl::OnContextMenu(wxContextMenuEvent&)
{
    PopUpMenuResource(*this, ContextMenuId);
}

void COrdnerListctrl::OnMenu(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case GoToId:
        OnGoTo();
        break;
    case MoveMarkedDocumentsHereId:
        OnMoveMarkedDocumentsHere();
        break;
    default:
        // Skip passes foreign command ids on to further handlers; without it they would end here.
        event.Skip();
    }
}
