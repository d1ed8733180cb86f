/*
 * Shows the panes as a tree by group, narrowed by a text field, and opens, closes or focuses them
 * from it. The model has a node for each pane, at the same index as in m_descriptors; FillList
 * decides which are listed, and Rows translates a row number into that index. The dialog is
 * modeless, so a timer runs RefreshStates to follow changes made elsewhere. While m_bRefreshing is
 * set, check changes are not taken for clicks. A weak reference finds the open dialog again and
 * empties itself when the dialog is deleted.
 */
#include "look/frame/ui/PaneOverviewDlg.h"

#include "look/LanguageText.h"
#include "look/frame/ui/PaneDialogLayout.h"
#include "ui/fonts/UiFonts.h"

#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <array>
#include <functional>

namespace
{
constexpr int ArrangePanesCommand = 6073;
constexpr int ManagePaneLayoutsDialogCommand = 6076;

// Dialog units within the 300 by 290 client area. These are starting values for the list:
// PlaceControls lowers its top if the entry above needs more room.
const DialogPlacement Placements[] = {
    {CPaneOverviewDlg::FilterId, 8, 8, 284, 13},    {CPaneOverviewDlg::ListId, 8, 26, 284, 200},
    {CPaneOverviewDlg::HintId, 8, 230, 284, 18},    {CPaneOverviewDlg::ShowAllId, 8, 250, 88, 14},
    {CPaneOverviewDlg::HideAllId, 100, 250, 88, 14}, {CPaneOverviewDlg::ArrangeId, 192, 250, 100, 14},
    {CPaneOverviewDlg::ManageId, 8, 268, 120, 14},  {CPaneOverviewDlg::CloseId, 238, 268, 54, 14},
};

wxWeakRef<CPaneOverviewDlg>& OpenOverview()
{
    static wxWeakRef<CPaneOverviewDlg> overview;
    return overview;
}

// The model's columns; the view shows the check box first.
enum ModelColumn : unsigned
{
    TitleColumn,
    CheckColumn,
    StateColumn,
    ColumnCount,
};
} // namespace

// The groups as parent rows without a check box, the listed panes below them. An item is
// the address of its node, which lives as long as the model.
class CPaneOverviewModel : public wxDataViewModel
{
public:
    struct Node
    {
        // -1 for a group's row.
        int Descriptor = -1;
        int Group = 0;
        wxString Title;
        // State and Checked hold what the frame last reported, so RefreshStates can tell which
        // rows have changed.
        wxString State;
        bool Checked = false;
        // Passes the current filter. FillList sets it for panes only; a group is listed when
        // GroupListed finds such a pane in it.
        bool Listed = false;
    };

    // Called by SetValue after the node has taken the new value; it may be empty.
    std::function<void(size_t nDescriptor, bool bChecked)> OnChecked;

    void Reset(const std::vector<PaneDescriptor>& descriptors)
    {
        // The control's items are addresses in m_panes, so this runs before the model is given to
        // the control. Resizing the vector later would leave the control with dead pointers.
        m_panes.assign(descriptors.size(), Node());
        for (size_t i = 0; i < descriptors.size(); ++i)
        {
            m_panes[i].Descriptor = static_cast<int>(i);
            m_panes[i].Group = descriptors[i].Group;
            m_panes[i].Title = wxString(descriptors[i].Title.GetString());
        }
        for (int g = 0; g < PaneGroupCount; ++g)
        {
            m_groups[static_cast<size_t>(g)].Group = g;
            m_groups[static_cast<size_t>(g)].Title = wxString(GetPaneGroupName(g).GetString());
        }
    }

    Node& Pane(size_t nDescriptor) { return m_panes[nDescriptor]; }
    const Node& Pane(size_t nDescriptor) const { return m_panes[nDescriptor]; }
    size_t PaneCount() const { return m_panes.size(); }
    bool GroupListed(int g) const
    {
        for (const Node& pane : m_panes)
            if (pane.Listed && pane.Group == g)
                return true;
        return false;
    }
    // An item carries a plain void pointer, hence the cast; SetValue writes to the node through
    // it.
    wxDataViewItem GroupItem(int g) const { return wxDataViewItem(const_cast<Node*>(&m_groups[static_cast<size_t>(g)])); }
    static wxDataViewItem Item(const Node& node) { return wxDataViewItem(const_cast<Node*>(&node)); }

    // The listed panes in row order: by group, then in descriptor order.
    std::vector<size_t> Rows() const
    {
        // With panes 0, 1 and 2 in groups 1, 0 and 1, the rows are 1, 0, 2. Group headings are not
        // counted, so row numbers differ from what a tree position would give.
        std::vector<size_t> rows;
        for (int g = 0; g < PaneGroupCount; ++g)
            for (const Node& pane : m_panes)
                if (pane.Listed && pane.Group == g)
                    rows.push_back(static_cast<size_t>(pane.Descriptor));
        return rows;
    }

    unsigned int GetColumnCount() const override { return ColumnCount; }
    wxString GetColumnType(unsigned int col) const override { return col == CheckColumn ? wxT("bool") : wxT("string"); }

    void GetValue(wxVariant& value, const wxDataViewItem& item, unsigned int col) const override
    {
        const Node& node = *static_cast<const Node*>(item.GetID());
        if (col == CheckColumn)
            value = node.Checked;
        else
            value = col == TitleColumn ? node.Title : node.State;
    }

    bool SetValue(const wxVariant& value, const wxDataViewItem& item, unsigned int col) override
    {
        Node& node = *static_cast<Node*>(item.GetID());
        // Refuses changes to titles, states and group rows; false tells the caller that nothing
        // was changed.
        if (col != CheckColumn || node.Descriptor < 0)
            return false;
        node.Checked = value.GetBool();
        if (OnChecked)
            OnChecked(static_cast<size_t>(node.Descriptor), node.Checked);
        return true;
    }

    wxDataViewItem GetParent(const wxDataViewItem& item) const override
    {
        const Node* pNode = static_cast<const Node*>(item.GetID());
        // An item without an address is the invisible root. The groups hang below it, so they and
        // the root itself have no other parent.
        if (pNode == nullptr || pNode->Descriptor < 0)
            return wxDataViewItem();
        return GroupItem(pNode->Group);
    }

    bool IsContainer(const wxDataViewItem& item) const override
    {
        const Node* pNode = static_cast<const Node*>(item.GetID());
        // HasContainerColumns keeps its default of false, so a group row shows its title alone,
        // without a check box or state.
        return pNode == nullptr || pNode->Descriptor < 0;
    }

    unsigned int GetChildren(const wxDataViewItem& item, wxDataViewItemArray& children) const override
    {
        const Node* pNode = static_cast<const Node*>(item.GetID());
        if (pNode == nullptr)
        {
            // A group whose panes are all filtered out is left out, so no empty heading remains.
            for (int g = 0; g < PaneGroupCount; ++g)
                if (GroupListed(g))
                    children.Add(GroupItem(g));
        }
        else if (pNode->Descriptor < 0)
        {
            for (const Node& pane : m_panes)
                if (pane.Listed && pane.Group == pNode->Group)
                    children.Add(Item(pane));
        }
        return static_cast<unsigned int>(children.size());
    }

private:
    std::array<Node, PaneGroupCount> m_groups;
    std::vector<Node> m_panes;
};

CPaneOverviewDlg::CPaneOverviewDlg(wxWindow* pMainFrame)
    : wxDialog(pMainFrame, wxID_ANY,
               PickLanguageWxText(L"Fensterübersicht", L"Window overview", L"Aperçu des fenêtres")),
      m_pMainFrame(pMainFrame), m_timer(this, 1)
{
    // Read once, as every index in the model refers to this list. A pane that comes to exist later
    // appears when the overview is opened anew.
    m_descriptors = GetPaneDescriptors(pMainFrame);
    SetFont(GetScaledUiFont(false));
    // Follows SetFont, since the font decides how many pixels a dialog unit has.
    SetClientSize(ConvertDialogToPixels(wxSize(300, 290)));

    // Children of the dialog, in the tab order.
    m_pFilter = new wxTextCtrl(this, FilterId, wxEmptyString);
    m_pFilter->SetHint(PickLanguageWxText(L"Fenster suchen (z. B. Index, Preview, Suche)",
                                          L"Find a window (e.g. Index, Preview)", L"Rechercher un volet"));
    m_pList = new wxDataViewCtrl(this, ListId, wxDefaultPosition, wxDefaultSize, wxDV_SINGLE | wxBORDER_SUNKEN);
    m_pModel = new CPaneOverviewModel;
    m_pModel->Reset(m_descriptors);
    m_pModel->OnChecked = [this](size_t nDescriptor, bool bChecked) { OnPaneChecked(nDescriptor, bChecked); };
    m_pList->AssociateModel(m_pModel);
    m_pModel->DecRef(); // the control holds it
    m_pList->AppendToggleColumn(wxEmptyString, CheckColumn, wxDATAVIEW_CELL_ACTIVATABLE, wxCOL_WIDTH_AUTOSIZE);
    wxDataViewColumn* pTitle =
        m_pList->AppendTextColumn(PickLanguageWxText(L"Fenster", L"Window", L"Volet"), TitleColumn);
    m_pList->AppendTextColumn(PickLanguageWxText(L"Zustand", L"State", L"État"), StateColumn);
    // Without this the first column, the one with the check boxes, would carry the expanders.
    m_pList->SetExpanderColumn(pTitle);
    new wxStaticText(this, HintId,
                     PickLanguageWxText(L"Häkchen blendet das Fenster sofort ein oder aus. Doppelklick oder "
                                        L"Eingabetaste öffnet es und springt hinein.",
                                        L"The check box shows or hides the window at once. Double-click or Enter "
                                        L"opens it and jumps into it.",
                                        L"La case affiche ou masque le volet. Double-clic ou Entrée l'ouvre."));
    new wxButton(this, ShowAllId, PickLanguageWxText(L"Alle einblenden", L"Show all", L"Tout afficher"));
    new wxButton(this, HideAllId, PickLanguageWxText(L"Alle ausblenden", L"Hide all", L"Tout masquer"));
    new wxButton(this, ArrangeId, PickLanguageWxText(L"Fenster ordnen", L"Arrange windows", L"Organiser"));
    new wxButton(this, ManageId,
                 PickLanguageWxText(L"Anordnungen verwalten...", L"Manage layouts...", L"Gérer dispositions..."));
    new wxButton(this, CloseId, PickLanguageWxText(L"Schließen", L"Close", L"Fermer"));
    // The hint is broken into lines at the width of its rectangle, 284 units, before the controls
    // are placed.
    wxStaticCast(FindWindow(HintId), wxStaticText)->Wrap(ConvertDialogToPixels(wxSize(284, 18)).x);
    PlaceControls();

    m_pFilter->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { FillList(); });
    m_pList->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED,
                  [this](wxDataViewEvent& event)
                  {
                      const auto* pNode = static_cast<const CPaneOverviewModel::Node*>(event.GetItem().GetID());
                      if (pNode == nullptr || pNode->Descriptor < 0)
                          return;
                      const std::vector<size_t> rows = m_pModel->Rows();
                      // OpenPaneAt counts listed rows, not descriptors. A pane no longer listed
                      // gives rows.size(), which OpenPaneAt turns away.
                      const auto found = std::find(rows.begin(), rows.end(), static_cast<size_t>(pNode->Descriptor));
                      OpenPaneAt(static_cast<int>(found - rows.begin()));
                  });
    Bind(wxEVT_BUTTON, &CPaneOverviewDlg::OnButton, this);
    // The hook sees keys before the focused control does, so Enter and Escape work from the filter
    // field too.
    Bind(wxEVT_CHAR_HOOK, &CPaneOverviewDlg::OnCharHook, this);
    // The default handling would only hide a modeless dialog; Destroy also frees it.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { RefreshStates(); });
    // GTK tells an entry's full height only once the window is shown.
    Bind(wxEVT_SHOW,
         [this](wxShowEvent& event)
         {
             event.Skip();
             if (event.IsShown())
                 PlaceControls();
         });

    // The rows and their states are filled before the timer starts to compare them.
    FillList();
    CentreOnParent();
    m_timer.Start(RefreshMs);
    m_pFilter->SetFocus();
}

CPaneOverviewDlg::~CPaneOverviewDlg()
{
    m_timer.Stop();
}

void CPaneOverviewDlg::PlaceControls()
{
    PlaceDialogControls(this, Placements);
    // An entry taller than its rectangle pushes the list's top down, not over it.
    const int top = m_pFilter->GetRect().GetBottom() + 1 + ConvertDialogToPixels(wxSize(0, 5)).y;
    wxRect list = m_pList->GetRect();
    if (list.y < top)
    {
        // The height shrinks by as much as the top moves, so the bottom edge stays: from top 52
        // and height 400 to top 58 and height 394, both ending at 452.
        list.height -= top - list.y;
        list.y = top;
        m_pList->SetSize(list);
    }
    LayOutColumns();
}

void CPaneOverviewDlg::LayOutColumns()
{
    // Leaves room for the vertical scroll bar whether it shows or not, so its coming does not make
    // the columns too wide.
    const int width = m_pList->GetClientSize().x - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_pList) - 4;
    const int check = m_pList->GetColumn(0)->GetWidth();
    // Columns count by view position here: check box, title, state. With a width of 400 and a
    // check column of 30, the title gets 232 - 30 = 202 and the state 168, together 400.
    m_pList->GetColumn(1)->SetWidth(width * 58 / 100 - check);
    m_pList->GetColumn(2)->SetWidth(width - width * 58 / 100);
}

void CPaneOverviewDlg::FillList()
{
    // Blanks at the ends and upper or lower case do not matter. A filter that matches a group's
    // name lists all its panes, whatever their titles.
    wxString filter = m_pFilter->GetValue().Strip(wxString::both).Lower();
    m_bRefreshing = true;
    for (size_t i = 0; i < m_pModel->PaneCount(); ++i)
    {
        CPaneOverviewModel::Node& node = m_pModel->Pane(i);
        node.Listed = filter.empty() || node.Title.Lower().Contains(filter) ||
                      wxString(GetPaneGroupName(node.Group).GetString()).Lower().Contains(filter);
        node.Checked = IsPaneShown(m_pMainFrame, m_descriptors[i].PaneId);
        node.State = wxString(GetPaneStateText(m_pMainFrame, m_descriptors[i].PaneId).GetString());
    }
    // Listed may have changed for many nodes, so the control reads the whole tree again. The
    // groups are expanded anew after that, or their panes would be hidden below closed headings.
    m_pModel->Cleared();
    for (int g = 0; g < PaneGroupCount; ++g)
        if (m_pModel->GroupListed(g))
            m_pList->Expand(m_pModel->GroupItem(g));
    m_bRefreshing = false;
    const std::vector<size_t> rows = m_pModel->Rows();
    if (!rows.empty())
    {
        // The first pane is selected, not its group heading, so that Enter opens the first match
        // straight from the filter field.
        const wxDataViewItem first = CPaneOverviewModel::Item(m_pModel->Pane(rows.front()));
        m_pList->Select(first);
        m_pList->SetCurrentItem(first);
    }
}

void CPaneOverviewDlg::RefreshStates()
{
    m_bRefreshing = true;
    // Panes the filter leaves out are not updated; FillList reads their state when they are listed
    // again.
    for (size_t i : m_pModel->Rows())
    {
        CPaneOverviewModel::Node& node = m_pModel->Pane(i);
        const bool bShown = IsPaneShown(m_pMainFrame, m_descriptors[i].PaneId);
        const wxString state(GetPaneStateText(m_pMainFrame, m_descriptors[i].PaneId).GetString());
        // Only rows that differ are reported, so a timer tick without changes does not touch the
        // control.
        if (node.Checked != bShown || node.State != state)
        {
            node.Checked = bShown;
            node.State = state;
            m_pModel->ItemChanged(CPaneOverviewModel::Item(node));
        }
    }
    m_bRefreshing = false;
}

void CPaneOverviewDlg::OnPaneChecked(size_t nDescriptor, bool bChecked)
{
    // A check set while the rows are refreshed comes from the frame's state and must not show or
    // hide a pane in turn.
    if (m_bRefreshing)
        return;
    const int id = m_descriptors[nDescriptor].PaneId;
    // If the frame already agrees with the box, nothing is shown, closed or saved.
    if (bChecked != IsPaneShown(m_pMainFrame, id))
    {
        ShowPane(m_pMainFrame, id, bChecked);
        SavePaneVisibility();
    }
    // Put off until the control has finished the change it is still in the middle of. The refresh
    // then shows what the frame really did, so a pane that did not open loses its check again.
    CallAfter([this] { RefreshStates(); });
}

void CPaneOverviewDlg::OpenPaneAt(int nRow)
{
    const std::vector<size_t> rows = m_pModel->Rows();
    // Also covers an empty list, where even row 0 does not exist.
    if (nRow < 0 || static_cast<size_t>(nRow) >= rows.size())
        return;
    const PaneDescriptor& descriptor = m_descriptors[rows[static_cast<size_t>(nRow)]];
    // Shown before it is focused, as showing may be what makes the pane's window. Saving follows,
    // and the refresh brings the row up to date without waiting for the timer.
    ShowPane(m_pMainFrame, descriptor.PaneId, true);
    FocusPane(m_pMainFrame, descriptor.PaneId);
    SavePaneVisibility();
    RefreshStates();
}

void CPaneOverviewDlg::ShowAllPanes(bool bShow)
{
    // Only listed panes are changed: with a filter typed, both buttons leave the other panes as
    // they are. Panes already in the wanted state are passed over and keep their place.
    for (size_t i : m_pModel->Rows())
        if (IsPaneShown(m_pMainFrame, m_descriptors[i].PaneId) != bShow)
        {
            ShowPane(m_pMainFrame, m_descriptors[i].PaneId, bShow);
            SavePaneVisibility();
        }
    RefreshStates();
}

void CPaneOverviewDlg::OnButton(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case ShowAllId:
        ShowAllPanes(true);
        break;
    case HideAllId:
        ShowAllPanes(false);
        break;
    case ArrangeId:
    {
        wxCommandEvent arrange(wxEVT_MENU, ArrangePanesCommand);
        // Handled at once rather than queued, so the refresh below sees the new arrangement.
        m_pMainFrame->GetEventHandler()->ProcessEvent(arrange);
        RefreshStates();
        break;
    }
    case ManageId:
    {
        // Copied first, so that no member is read after Destroy. The command is queued so that it
        // runs on the main window after this button's handler has returned.
        wxWindow* pMain = m_pMainFrame;
        Destroy();
        wxQueueEvent(pMain, new wxCommandEvent(wxEVT_MENU, ManagePaneLayoutsDialogCommand));
        break;
    }
    case CloseId:
        Destroy();
        break;
    default:
        // Buttons with other ids go on to the handlers of the dialog class.
        event.Skip();
    }
}

void CPaneOverviewDlg::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_ESCAPE:
        Destroy();
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    {
        const auto* pNode = static_cast<const CPaneOverviewModel::Node*>(m_pList->GetSelection().GetID());
        const std::vector<size_t> rows = m_pModel->Rows();
        // With nothing selected, or a group heading, Enter opens the first listed pane.
        int row = 0;
        if (pNode != nullptr && pNode->Descriptor >= 0)
            row = static_cast<int>(std::find(rows.begin(), rows.end(), static_cast<size_t>(pNode->Descriptor)) -
                                   rows.begin());
        OpenPaneAt(row);
        return;
    }
    default:
        event.Skip();
    }
}

std::vector<int> CPaneOverviewDlg::GetListedPanes() const
{
    std::vector<int> panes;
    for (size_t i : m_pModel->Rows())
        panes.push_back(m_descriptors[i].PaneId);
    return panes;
}

bool CPaneOverviewDlg::IsRowChecked(int nRow) const
{
    // Rows are counted as in OpenPaneAt, but here at() throws std::out_of_range for a row that is
    // not listed. The value is the one last read from the frame, not asked for anew.
    return m_pModel->Pane(m_pModel->Rows().at(static_cast<size_t>(nRow))).Checked;
}

CString CPaneOverviewDlg::GetRowState(int nRow) const
{
    return CString(m_pModel->Pane(m_pModel->Rows().at(static_cast<size_t>(nRow))).State.wc_str());
}

void CPaneOverviewDlg::ClickCheckBox(int nRow)
{
    const CPaneOverviewModel::Node& node = m_pModel->Pane(m_pModel->Rows().at(static_cast<size_t>(nRow)));
    // ChangeValue goes through SetValue and then tells the control, so this takes the same path as
    // a click: the node changes, OnPaneChecked acts on the frame, and a refresh follows.
    m_pModel->ChangeValue(wxVariant(!node.Checked), CPaneOverviewModel::Item(node), CheckColumn);
}

CPaneOverviewDlg* FindPaneOverview()
{
    return OpenOverview().get();
}

void OpenPaneOverview(wxWindow* pMainFrame)
{
    if (CPaneOverviewDlg* pOpen = FindPaneOverview())
    {
        // A second call brings the open dialog forward instead of making another. Its filter text
        // is selected, so typing replaces it.
        pOpen->Raise();
        pOpen->GetFilter()->SetFocus();
        pOpen->GetFilter()->SelectAll();
        pOpen->GetFilter()->ShowPosition(pOpen->GetFilter()->GetLastPosition());
        return;
    }
    auto* pOverview = new CPaneOverviewDlg(pMainFrame); // a modeless child of the main window; destroys itself
    // Remembered before it is shown, so that a call from here on finds this dialog.
    OpenOverview() = pOverview;
    pOverview->Show();
}
