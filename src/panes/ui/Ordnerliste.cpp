/*
 * Puts a filter row above a folder list and connects both with the folder search. A change of the
 * filter schedules a search, while the buttons start one at once. The search reaches the pane
 * through GetFilterText and DeleteAllRows and hands over its rows through a receiver that appends
 * them to the list. Create installs these connections last and the destructor removes them first,
 * so they exist only while the controls do.
 */
#include "panes/ui/Ordnerliste.h"

#include "panes/ui/OrdnerListctrl.h"
#include "panes/ui/PaneControls.h"
#include "project/FolderListRows.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutWhatFits.h"
#include "ui/layout/LayoutWnd.h"

namespace
{
struct ButtonRow
{
    int nId;
    UINT nImageId;
    UINT nTooltipId;
    UINT nSecondTooltipId; // below the first, after a line break
};

// The table's order is the order in m_pButtons and in the filter row. Its length must stay equal
// to that array's, since Create uses the table's index for both.
constexpr ButtonRow Buttons[] = {
    {COrdnerliste::ListFoldersId, 11055, 11056, 11057},
    {COrdnerliste::ClearAndListId, 11058, 11059, 11060},
};
} // namespace

COrdnerliste::~COrdnerliste()
{
    SetFolderListValues(nullptr);
    // The receiver's lambda uses m_pList, so it must be gone before the list is deleted.
    SetFolderListRowReceiver({});
    // A wxWidgets child leaves its parent's list of children when deleted, so the panel's
    // destructor won't delete it again.
    delete m_pList;
    m_pList = nullptr;
}

bool COrdnerliste::Create(wxWindow* pParent, wxWindowID nId)
{
    if (!CreatePaneWindow(*this, pParent, nId))
        return false;
    m_Layout.SetMargins(8, 8, 8, 8);
    m_Layout.SetSpacing(4);

    m_pList = MakePaneList<COrdnerListctrl>(this, ListId);
    if (m_pList == nullptr)
        return false;

    m_pLabel = MakeFilterLabel(this, LabelId);
    if (m_pLabel == nullptr)
        return false;
    // Every change of the filter, typed or set, puts the waiting folder search off again.
    m_pEdit = MakeFilterEdit(this, FilterId, ScheduleFolderSearchAfterChange);
    if (m_pEdit == nullptr)
        return false;
    for (size_t i = 0; i < std::size(Buttons); ++i)
    {
        const ButtonRow& row = Buttons[i];
        // Text id 0 leaves the button with its image alone. The first button's tooltip, for
        // example, is string 11056 with 11057 on the line below.
        m_pButtons[i] = MakePaneButton(this, row.nId, 0, row.nImageId,
                                       JoinTooltipTexts(row.nTooltipId, row.nSecondTooltipId));
        if (m_pButtons[i] == nullptr)
            return false;
    }

    auto* pFilterRow = new CHorizontalLayout; // owned by the layout item
    pFilterRow->SetSpacing(4);
    pFilterRow->AddItem(new CLayoutWnd(m_pLabel, 30, 40, 16, 16));
    pFilterRow->AddItem(new CLayoutWnd(m_pEdit, 140, 9999, 22, 22));
    for (CMFCButton* pButton : m_pButtons)
        pFilterRow->AddItem(new CLayoutWnd(pButton, 24, 24, 22, 22));
    m_Layout.AddItem(new CLayoutLayout(pFilterRow));
    // The list gives up height first, down to a few rows.
    m_Layout.AddItem(new CLayoutWnd(m_pList, 140, 9999, 60, 9999));

    // Button events travel up from child to parent, so one handler on the pane serves both buttons
    // and tells them apart by id.
    Bind(wxEVT_BUTTON, &COrdnerliste::OnButton, this);
    Bind(wxEVT_SIZE, &COrdnerliste::OnSize, this);
    // From here on the search can call into the pane, so the edit and the list must exist by now.
    SetFolderListValues(this);
    SetFolderListRowReceiver([this](CTreeEntry* pRecord, const CString& text)
                             { m_pList->AddRow(pRecord, text); });
    return true;
}

void COrdnerliste::RunFolderSearch()
{
    CjbOrdnerSuchen search;
    search.Run();
}

CString COrdnerliste::GetFilterText()
{
    return CString(m_pEdit->GetValue().wc_str());
}

void COrdnerliste::DeleteAllRows()
{
    m_pList->DeleteAllItems();
}

void COrdnerliste::UpdateLanguageTexts()
{
    for (CMFCButton* pButton : m_pButtons)
        SetPaneButtonText(*pButton, 0);
    m_pList->UpdateColumnTitle();
}

void COrdnerliste::OnListFolders()
{
    RunFolderSearchNow();
}

void COrdnerliste::OnClearAndList()
{
    // Setting the text counts as a change and schedules a delayed search; the call below lists
    // with the empty filter without waiting for it.
    m_pEdit->SetValue(CString());
    RunFolderSearchNow();
}

void COrdnerliste::OnButton(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case ListFoldersId:
        OnListFolders();
        break;
    case ClearAndListId:
        OnClearAndList();
        break;
    default:
        event.Skip();
    }
}

wxSize COrdnerliste::DoGetBestClientSize() const
{
    // The pane shows what fits in any area it is given.
    return wxSize(80, 80);
}

void COrdnerliste::RecalcLayout()
{
    LayOutWhatFits(this, m_Layout);
}

void COrdnerliste::OnSize(wxSizeEvent&)
{
    // The children are moved first, so that the repaint shows them in their new places.
    RecalcLayout();
    RefreshPaneAndChildren(this);
}
