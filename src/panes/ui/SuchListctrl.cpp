/*
 * Shows search hits as rows tied to their records and carries out the user's commands on them.
 * AddRow attaches the record to its row; later operations get it back through GetRowRecord, which
 * can answer null, so each of them has to cope with a row that has no record. Marking, moving and
 * going to a record start from the selected row, while the two copy functions work on the whole
 * list. Keys and the pane's buttons end in the same marking methods. Create has to succeed before
 * rows are added, because it sets up the columns and their sort types.
 */
#include "panes/ui/SuchListctrl.h"

#include "documents/DocumentCopies.h"
#include "foundation/system/desktop/Clipboard.h"
#include "foundation/system/jobs/ScopeGuard.h"
#include "foundation/system/jobs/UiLoop.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/TreeEntry.h"
#include "options/Options.h"
#include "panes/SearchGoTo.h"
#include "panes/SearchListCopy.h"
#include "panes/SearchMove.h"
#include "panes/SearchRows.h"
#include "panes/ui/ListColumnTitle.h"
#include "shell/MainOp.h"
#include "ui/controls/TreeImageList.h"
#include "ui/dialogs/ProgressWnd.h"

#include <wx/stattext.h>

namespace
{
constexpr UINT IDS_KOPIERE_DOKUMENTE = 13023;

struct Column
{
    UINT nTitleId;
    int nWidth;
    int nFormat;
    BYTE nSortType;
};

// Sort types: 3 date, 1 text without regard to case, 2 integer.
constexpr Column Columns[CSuchListctrl::ColumnCount] = {
    {11034, 96, wxLIST_FORMAT_LEFT, 3},  {11035, 144, wxLIST_FORMAT_LEFT, 1},  {11036, 352, wxLIST_FORMAT_LEFT, 1},
    {11037, 160, wxLIST_FORMAT_LEFT, 1}, {11038, 192, wxLIST_FORMAT_RIGHT, 2},
};

wxString Wx(const CString& text)
{
    return wxString(text.GetString());
}

// The pointer is converted to CObject* before it becomes a number, because a base class can lie at
// a different address within the object. RemoveRowsOfRecord compares the result with the item
// data, so both must have this form.
DWORD_PTR ItemDataOf(CTreeEntry* pRecord)
{
    return reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(pRecord));
}
} // namespace

CSuchListctrl::~CSuchListctrl()
{
    // The toolkit's list reports the selection it loses while it is taken apart.
    DeleteAllItems();
}

bool CSuchListctrl::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CTreeEntryListctrl::Create(pParent, id, wxDefaultPosition, wxDefaultSize, wxLC_SINGLE_SEL | wxTAB_TRAVERSAL))
        return false;
    SetupColumns();
    // The program's record images, published by the application image list once loaded.
    if (g_pTreeImageList != nullptr)
        SetImageList(g_pTreeImageList, wxIMAGE_LIST_SMALL);
    Bind(wxEVT_LIST_ITEM_SELECTED,
         [this](wxListEvent& event)
         {
             // Selecting a row shows its record by way of this notice. That includes a selection
             // made by SelectNextRow, so the display follows the queue of review marks.
             if (CTreeEntry* pRecord = GetRowRecord(event.GetIndex()))
                 pRecord->NotifyContentChanged();
             event.Skip();
         });
    Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { GoToSelectedRecord(); });
    return true;
}

void CSuchListctrl::SetupColumns()
{
    // Clearing first allows the method to be called again without doubling the columns.
    DeleteAllItems();
    DeleteAllColumns();
    BYTE types[ColumnCount];
    for (int i = 0; i < ColumnCount; ++i)
    {
        InsertColumn(i, Wx(LoadResString(Columns[i].nTitleId)), Columns[i].nFormat, Columns[i].nWidth);
        types[i] = Columns[i].nSortType;
    }
    SetColumnTypes(types, ColumnCount);
    m_bSortEnabled = true;
}

void CSuchListctrl::AddRow(const CString& date, const CString& name, const CString& folder, const CString& file,
                           CTreeEntry* pRecord)
{
    // The new row goes to the end, and a row without a record gets image 0. A negative index means
    // that the insertion failed, so neither record nor texts may be set.
    const long row = InsertItem(GetItemCount(), Wx(date), pRecord != nullptr ? pRecord->GetImageIndex() : 0);
    if (row < 0)
        return;
    SetItemEntry(row, pRecord);
    SetItem(row, 1, Wx(name));
    SetItem(row, 2, Wx(folder));
    SetItem(row, 3, Wx(file));
    // The size text is worked out once, when the row is added.
    SetItem(row, 4, Wx(SearchRowSizeText(SearchRowPath(pRecord, file))));
}

void CSuchListctrl::UpdateColumnTitles()
{
    if (GetColumnCount() < 1)
        return;
    for (int i = 0; i < ColumnCount; ++i)
        SetColumnTitle(*this, i, Columns[i].nTitleId);
}

void CSuchListctrl::RemoveRowsOfRecord(CTreeEntry* pRecord)
{
    // The index moves on only when nothing was deleted, since a deletion shifts the following rows
    // up. With the record in rows 1 and 2, deleting row 1 brings the second one to index 1, where
    // the next pass finds it. The comparison uses the bare item data and does not look into the
    // record.
    for (long row = 0; row < GetItemCount();)
    {
        if (GetItemData(row) == ItemDataOf(pRecord))
            DeleteItem(row);
        else
            ++row;
    }
}

long CSuchListctrl::GetSelectedRow() const
{
    // Starting at -1 includes row 0 in the search.
    return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

CTreeEntry* CSuchListctrl::GetRowRecord(long row) const
{
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    return LiveEntryOf(GetItemData(row));
}

void CSuchListctrl::SelectNextRow()
{
    const long row = GetSelectedRow();
    // Without a selection, row is -1 and next would be 0, a valid index, so row needs its own
    // test. On the last of five rows next is 5, and the selection stays where it is.
    const long next = row + 1;
    if (row < 0 || next >= GetItemCount())
        return;
    SetItemState(row, 0, wxLIST_STATE_SELECTED);
    SetItemState(next, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EnsureVisible(next);
}

void CSuchListctrl::MarkSelected(ReviewMark mark)
{
    // The selection moves on only when ApplyReviewMark answers true; otherwise the user stays on
    // the same row.
    if (!ApplyReviewMark(GetRowRecord(GetSelectedRow()), mark, g_Options.GetBearbeiter()))
        return;
    // As the down-arrow key would, once the mark's notices are through.
    CallAfter([this] { SelectNextRow(); });
}

void CSuchListctrl::MarkSelectedChecked()
{
    MarkSelected(ReviewMark::Checked);
}

void CSuchListctrl::MarkSelectedToCheckAgain()
{
    MarkSelected(ReviewMark::CheckAgain);
}

void CSuchListctrl::MarkSelectedToDelete()
{
    MarkSelected(ReviewMark::ToDelete);
}

void CSuchListctrl::MoveSelectedToMarkedFolder()
{
    MoveSearchRecordToMarkedFolder(GetRowRecord(GetSelectedRow()),
                                   [this](CTreeEntry* pRecord) { RemoveRowsOfRecord(pRecord); });
    // Puts the keyboard back on the list whether or not anything was moved, so that the next key
    // works on a row again.
    SetFocus();
}

void CSuchListctrl::GoToSelectedRecord()
{
    // Going to a record must not make its folder reconcile itself with its directory.
    CScopeGuard reconciliationOff([] { g_MainOp.RefillReconcileSwitch = FALSE; },
                                  [] { g_MainOp.RefillReconcileSwitch = TRUE; });
    const long row = GetSelectedRow();
    // A row with an empty name leads nowhere. The guard above switches reconciliation back on at
    // this early return too.
    if (row < 0 || GetItemText(row, 1).empty())
        return;
    GoToSearchRecord(GetRowRecord(row));
}

// Holds one element per row, in row order, with null where GetRowRecord finds no live record.
// Callers must therefore expect null pointers in the result.
std::vector<CTreeEntry*> CSuchListctrl::LiveRecords() const
{
    std::vector<CTreeEntry*> records;
    for (long row = 0; row < GetItemCount(); ++row)
        records.push_back(GetRowRecord(row));
    return records;
}

void CSuchListctrl::CopyDocumentsToDirectory(const CDirectory& target, BOOL copyCompletely)
{
    CProgressWnd progress(this, LoadResString(IDS_KOPIERE_DOKUMENTE), TRUE);
    progress.m_bWaitForClose = true;
    const CString text = CopyListedDocuments(LiveRecords(), target, copyCompletely, progress, CopyDocumentToDirectory);
    // The window skips texts that follow each other within a third of a second; the
    // final one must stand, so it goes to the window's label directly.
    if (wxDialog* pWnd = progress.GetWindow())
    {
        // No particular label is singled out: each static text directly inside the window receives
        // the final text.
        for (wxWindow* pChild : pWnd->GetChildren())
            if (auto* pText = dynamic_cast<wxStaticText*>(pChild))
                pText->SetLabelText(Wx(text));
        pWnd->Refresh();
        pWnd->Update();
    }
    PumpMessagesOnce();
    // Closing waits for the user's "Schließen", unless the copy was cancelled.
}

void CSuchListctrl::CopyListToClipboard()
{
    CopyTextToClipboardAnsi(BuildSearchListText(LiveRecords()));
}

BOOL CSuchListctrl::PreTranslateMessage(wxKeyEvent* pKeyDown)
{
    if (pKeyDown == nullptr)
        return FALSE;
    // Enter carries out its action and then also goes to the base class, whose answer is returned.
    // The keypad's plus and minus act and answer FALSE, which by the convention of
    // PreTranslateMessage lets the key go on to its normal handling.
    switch (pKeyDown->GetKeyCode())
    {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        if (pKeyDown->ShiftDown())
            MoveSelectedToMarkedFolder();
        else
            MarkSelectedChecked();
        return CTreeEntryListctrl::PreTranslateMessage(pKeyDown);
    case WXK_NUMPAD_ADD:
        MarkSelectedToCheckAgain();
        return FALSE;
    case WXK_NUMPAD_SUBTRACT:
        MarkSelectedToDelete();
        return FALSE;
    default:
        return FALSE;
    }
}
