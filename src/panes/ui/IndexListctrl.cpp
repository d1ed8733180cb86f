/*
 * Lists keywords with their counts, reports a selection to the surrounding CIndex and can add the
 * selected keyword to an open document form. The rows are filled by CIndex; this class reads the
 * keyword back from the row's text and keeps no copy of its own. The context menu leads through
 * LoadContextMenu, which decides whether assigning is possible, to OnMenu and OnAssignKeyword,
 * which looks up the selection and the form again.
 */
#include "panes/ui/IndexListctrl.h"

#include "documents/Dokumentendatei.h"
#include "documents/ui/Dokumentendatei_Dialog.h"
#include "panes/KeywordIndex.h"
#include "panes/ui/ContextMenuPopup.h"
#include "panes/ui/Index.h"
#include "panes/ui/ListColumnSetup.h"
#include "panes/ui/ListColumnTitle.h"
#include "platform/Menu.h"
#include "shell/MarkedRecord.h"
#include "ui/controls/NotifyChangeEdit.h"

#include <wx/menu.h>

namespace
{
// An entry's place in the table is its column number, as UpdateColumnTitles uses it, so a new
// order here needs matching column constants.
constexpr ListColumn Columns[] = {
    {11074, 32, wxLIST_FORMAT_RIGHT, 2},
    {11075, 656, wxLIST_FORMAT_LEFT, 1},
};

// The form of the marked record, when it is a document and its form is open.
CDokumentendatei_Dialog* OpenFormOfMarkedDocument()
{
    // The cast gives null both for no marked record and for one of another kind, so a single test
    // covers the two cases.
    auto* pDocument = dynamic_cast<CDokumentendatei*>(GetMarkedRecord());
    return pDocument != nullptr ? FindOpenDokumentendateiForm(pDocument) : nullptr;
}
} // namespace

CIndexListctrl::~CIndexListctrl()
{
    // The rows go while this class is still whole; in the base destructor, virtual calls would no
    // longer reach its overrides.
    DeleteAllItems();
}

bool CIndexListctrl::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CTreeEntryListctrl::Create(pParent, id, wxDefaultPosition, wxDefaultSize,
                                    wxLC_SINGLE_SEL | wxTAB_TRAVERSAL))
        return false;
    SetupColumns();
    Bind(wxEVT_LIST_ITEM_SELECTED, &CIndexListctrl::OnSelectionChanged, this);
    Bind(wxEVT_CONTEXT_MENU, &CIndexListctrl::OnContextMenu, this);
    Bind(wxEVT_MENU, &CIndexListctrl::OnMenu, this);
    return true;
}

void CIndexListctrl::SetupColumns()
{
    SetupListColumns(*this, Columns, std::size(Columns));
}

void CIndexListctrl::UpdateColumnTitles()
{
    // Before SetupColumns has run there are no columns whose titles could be set.
    if (GetColumnCount() < 1)
        return;
    for (size_t i = 0; i < std::size(Columns); ++i)
        SetColumnTitle(*this, static_cast<int>(i), Columns[i].nTitleId);
}

COLORREF CIndexListctrl::GetRowColor(int row, DWORD_PTR /*itemData*/)
{
    // The colour depends on the row's position, not its content, so the stripes stay regular after
    // sorting: rows 0 and 2 are darker, rows 1 and 3 lighter.
    return row % 2 != 0 ? RGB(236, 236, 255) : RGB(212, 212, 255);
}

BOOL CIndexListctrl::PreTranslateMessage(wxKeyEvent* pKeyDown)
{
    if (pKeyDown == nullptr)
        return FALSE;
    const int key = pKeyDown->GetKeyCode();
    if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER)
        return FALSE;
    // OnEnter runs first, then the base decides whether the key counts as handled. Other keys
    // return FALSE above without asking the base.
    OnEnter();
    return CTreeEntryListctrl::PreTranslateMessage(pKeyDown);
}

CString CIndexListctrl::GetSelectedKeyword() const
{
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? CString() : CString(GetItemText(row, KeywordColumn).wc_str());
}

bool CIndexListctrl::CanAssignKeyword() const
{
    // The selection is tested first, so the marked record is not looked up when no keyword is
    // selected.
    return !GetSelectedKeyword().IsEmpty() && OpenFormOfMarkedDocument() != nullptr;
}

void CIndexListctrl::OnAssignKeyword()
{
    const CString keyword = GetSelectedKeyword();
    if (keyword.IsEmpty())
        return;
    CDokumentendatei_Dialog* pForm = OpenFormOfMarkedDocument();
    if (pForm == nullptr)
        return;
    auto* pEdit = dynamic_cast<CNotifyChangeEdit*>(pForm->FindWindow(CDokumentendatei_Dialog::KeywortEditId));
    if (pEdit == nullptr)
        return;
    // Starts from the text the form shows now, so entries not yet saved are kept. Only the edit is
    // written here, not the document.
    pEdit->SetValue(AppendKeyword(pForm->GetKeywordText(), keyword));
}

BOOL CIndexListctrl::LoadContextMenu(CMenu& menu) const
{
    if (!menu.LoadMenu(ContextMenuId))
        return FALSE;
    // The state is worked out each time the menu is loaded, so it fits the selection and the open
    // form at that moment.
    menu.EnableMenuItem(AssignKeywordId, MF_BYCOMMAND | (CanAssignKeyword() ? MF_ENABLED : MF_GRAYED));
    return TRUE;
}

wxSize CIndexListctrl::DoGetBestClientSize() const
{
    return wxSize(80, 80);
}

void CIndexListctrl::OnSelectionChanged(wxListEvent& event)
{
    // Skipped before the tests, so that other handlers get the event even when this one returns
    // early.
    event.Skip();
    // In a parent that is no CIndex the cast gives null, and a selection then lists nothing.
    auto* pPane = dynamic_cast<CIndex*>(GetParent());
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (pPane == nullptr || row < 0)
        return;
    pPane->ShowDocumentsOf(CString(GetItemText(row, KeywordColumn).wc_str()));
}

void CIndexListctrl::OnContextMenu(wxContextMenuEvent& event)
{
    CMenu menu;
    if (!LoadContextMenu(menu))
        return;
    // A request from the keyboard carries no point; the menu then opens at the cursor.
    const wxPoint screen = event.GetPosition();
    const wxPoint at =
        screen == wxDefaultPosition ? ScreenToClient(wxGetMousePosition()) : ScreenToClient(screen);
    PopUpFirstSubMenu(*this, menu, at);
}

void CIndexListctrl::OnMenu(wxCommandEvent& event)
{
    // Other commands travel on to the pane, which handles the two rebuild commands.
    if (event.GetId() == AssignKeywordId)
        OnAssignKeyword();
    else
        event.Skip();
}
