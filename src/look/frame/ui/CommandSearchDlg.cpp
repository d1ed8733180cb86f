/*
 * Runs a search window over the ribbon's commands. Opening it collects the commands from the
 * model, empties the search text and fills the list; each change of the text filters the list
 * again. The list's rows and the stored command ids are kept in step, so the selected row gives
 * the id that is queued to the main window as a menu event. Escape, the close box, running a
 * command and losing activation hide the window, and the next opening finds and reuses it.
 */
#include "look/frame/ui/CommandSearchDlg.h"

#include "look/LanguageText.h"
#include "look/ui/WindowDpi.h"
#include "platform/MulDivide.h"

#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
// The text is picked at each call, so reopening the window sets the title in the language then in
// use.
wxString SearchTitle()
{
    return wxString((PickLanguageText(L"Befehlssuche - Was möchten Sie tun?",
                                 L"Command Search - What would you like to do?", L"Recherche de commande")).GetString());
}

// Below the main window's caption and ribbon tabs; not scaled.
constexpr int TopOffset = 88;
} // namespace

CCommandSearchDlg::CCommandSearchDlg(wxWindow* pMainFrame)
    : wxFrame(pMainFrame, wxID_ANY, SearchTitle(), wxPoint(0, 0), wxDefaultSize,
              wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT | wxCLIP_CHILDREN,
              wxT("CommandSearch")),
      m_pMainFrame(pMainFrame)
{
    // Sizes are given for 96 dpi: at 144 dpi a client area of 540 by 380 becomes 810 by 570.
    const int dpi = GetWindowDpi(pMainFrame);
    SetClientSize(MulDivide(540, dpi, 96), MulDivide(380, dpi, 96));
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));

    m_pPanel = new wxPanel(this); // owned by the window
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(10);
    m_pEdit = new wxTextCtrl(m_pPanel, EditId, wxEmptyString); // owned by the panel
    m_pEdit->SetFont(font);
    m_pEdit->SetHint(wxString((PickLanguageText(L"Befehl oder Stichwort eingeben...", L"Type a command...",
                                           L"Saisir une commande...")).GetString()));
    m_pList = new wxListCtrl(m_pPanel, ListId, wxDefaultPosition, wxDefaultSize,
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN); // owned by the panel
    m_pList->SetFont(font);
    m_pList->SetDoubleBuffered(true);
    m_pList->AppendColumn(wxString((PickLanguageText(L"Befehl", L"Command", L"Commande")).GetString()), wxLIST_FORMAT_LEFT,
                          Scaled(280));
    m_pList->AppendColumn(wxString((PickLanguageText(L"Bereich", L"Location", L"Onglet")).GetString()), wxLIST_FORMAT_LEFT,
                          Scaled(220));

    Bind(wxEVT_SIZE, &CCommandSearchDlg::OnSize, this);
    Bind(wxEVT_CHAR_HOOK, &CCommandSearchDlg::OnCharHook, this);
    Bind(wxEVT_ACTIVATE, &CCommandSearchDlg::OnActivate, this);
    Bind(wxEVT_CLOSE_WINDOW, &CCommandSearchDlg::OnClose, this);
    m_pEdit->Bind(wxEVT_TEXT, &CCommandSearchDlg::OnSearchTextChanged, this);
    m_pList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CCommandSearchDlg::OnListDblClk, this);
    // Lays the controls out once by hand, since the handler was bound after the client size had
    // been set above.
    wxSizeEvent size(GetSize());
    OnSize(size);
}

int CCommandSearchDlg::Scaled(int size) const
{
    // The main window's resolution counts, the same one the constructor sizes the window by; 28
    // becomes 42 at 144 dpi.
    return MulDivide(size, GetWindowDpi(m_pMainFrame), 96);
}

void CCommandSearchDlg::Open(const RibbonModel& model)
{
    SetTitle(SearchTitle());
    // The entries are collected before FilterList below matches against them, and anew at each
    // opening, so that changes in the ribbon show.
    CollectCommands(model);
    if (m_pMainFrame != nullptr)
    {
        const wxRect main = m_pMainFrame->GetScreenRect();
        // Centred across the main window: with its left edge at 100, a width of 1000 and a search
        // window 560 wide, x is 100 + 220 = 320.
        Move(main.x + (main.width - GetSize().x) / 2, main.y + TopOffset);
    }
    Show();
    Raise();
    // ChangeValue sends no text event, unlike SetValue, so the list is filled by the explicit call
    // that follows and just once.
    m_pEdit->ChangeValue(wxEmptyString);
    FilterList();
    m_pEdit->SetFocus();
}

void CCommandSearchDlg::CollectCommands(const RibbonModel& model)
{
    m_arCommands = CollectRibbonCommands(model);
}

void CCommandSearchDlg::FilterList()
{
    // Holds back repainting while the rows are replaced; it has to be matched by the Thaw at the
    // end.
    m_pList->Freeze();
    m_pList->DeleteAllItems();
    m_arShownIds.clear();
    for (const CommandSearchEntry* pEntry : MatchCommands(m_arCommands, CString(m_pEdit->GetValue().wc_str())))
    {
        const long row = m_pList->InsertItem(m_pList->GetItemCount(), wxString((pEntry->strCaption).GetString()));
        m_pList->SetItem(row, 1, wxString((pEntry->strLocation).GetString()));
        // Pushed in the same order as the rows, so row n belongs to id n. Both are cleared
        // together above, and a row added without its id would run the wrong command.
        m_arShownIds.push_back(pEntry->nID);
    }
    // With the first match selected, Enter runs it straight from the search field. Without a match
    // nothing is selected.
    if (!m_arShownIds.empty())
        SelectRow(0);
    m_pList->Thaw();
}

void CCommandSearchDlg::SelectRow(int nRow)
{
    m_pList->SetItemState(nRow, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_pList->EnsureVisible(nRow);
}

void CCommandSearchDlg::ExecuteSelected()
{
    const long row = m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // Without a selection the row is -1; the window then stays open and nothing is sent.
    if (row < 0 || static_cast<size_t>(row) >= m_arShownIds.size() || m_pMainFrame == nullptr)
        return;
    Hide();
    // Queued: the command runs once the key or click that chose it is done.
    wxQueueEvent(m_pMainFrame, new wxCommandEvent(wxEVT_MENU, static_cast<int>(m_arShownIds[row])));
}

void CCommandSearchDlg::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_pPanel == nullptr || m_pEdit == nullptr || m_pList == nullptr)
        return;
    const wxSize client = GetClientSize();
    m_pPanel->SetSize(client);
    const int m = Scaled(10);
    // A GTK entry at this font needs more than 28 pixels to show its text whole.
    const int h = std::max(Scaled(28), m_pEdit->GetBestSize().y);
    const int g = Scaled(8);
    // At 96 dpi, with a client area of 540 by 380 and an entry 28 high, the width is 520, and the
    // list starts at 46 and is 324 high, which leaves the margin of 10 below. The minimum of 50
    // keeps sizes positive in a tiny window.
    const int w = std::max(client.x - 2 * m, 50);
    m_pEdit->SetSize(m, m, w, h);
    m_pList->SetSize(m, m + h + g, w, std::max(client.y - (2 * m + g + h), 50));
}

void CCommandSearchDlg::OnSearchTextChanged(wxCommandEvent&)
{
    FilterList();
}

void CCommandSearchDlg::OnListDblClk(wxListEvent&)
{
    ExecuteSelected();
}

void CCommandSearchDlg::OnCharHook(wxKeyEvent& event)
{
    // This hook sees a key before the focused control does. Returning without Skip consumes it, so
    // Enter in the list does not also activate the row and run the command twice.
    switch (event.GetKeyCode())
    {
    case WXK_ESCAPE:
        Hide();
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        ExecuteSelected();
        return;
    case WXK_UP:
    case WXK_DOWN:
        // In the list itself the arrows move as the list moves them.
        if (event.GetEventObject() != m_pEdit && wxWindow::FindFocus() != m_pEdit)
            break;
        {
            const int selected = static_cast<int>(m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
            const int row = StepCommandRow(selected, m_pList->GetItemCount(), event.GetKeyCode() == WXK_DOWN);
            // A negative answer means there is no row to go to, and the selection stays.
            if (row >= 0)
                SelectRow(row);
        }
        return;
    default:
        break;
    }
    event.Skip();
}

void CCommandSearchDlg::OnActivate(wxActivateEvent& event)
{
    // The window gives way as soon as another one becomes active. The check for being shown avoids
    // hiding it again after a command or Escape has done so.
    event.Skip();
    if (!event.GetActive() && IsShown())
        Hide();
}

void CCommandSearchDlg::OnClose(wxCloseEvent& event)
{
    // The main window destroys it with itself; the close box only hides it.
    if (event.CanVeto())
    {
        // The veto tells the sender that the window stays alive, so FindCommandSearch can find it
        // for the next opening.
        event.Veto();
        Hide();
        return;
    }
    // A close that cannot be refused goes on to the default handling, which destroys the window.
    event.Skip();
}

CCommandSearchDlg* FindCommandSearch(wxWindow* pMainFrame)
{
    if (pMainFrame == nullptr)
        return nullptr;
    // The main window's child list serves as the record of the search window, so no separate
    // pointer has to be kept or cleared.
    for (wxWindow* pChild : pMainFrame->GetChildren())
        if (auto* pSearch = dynamic_cast<CCommandSearchDlg*>(pChild))
            return pSearch;
    return nullptr;
}

void OpenCommandSearch(wxWindow* pMainFrame, const RibbonModel& model)
{
    CCommandSearchDlg* pSearch = FindCommandSearch(pMainFrame);
    if (pSearch == nullptr)
        pSearch = new CCommandSearchDlg(pMainFrame); // a child window of the main window, destroyed with it
    pSearch->Open(model);
}
