// The pane groups of the main window: panes docked in one place share it as tabs in
// the shown pane's caption (PaneTabGroups.h), the first-start arrangement of the groups,
// and the clicks on the tabs.

#include "app/ui/MainFrame.h"

#include "foundation/text/stringtables/StringTable.h"
#include "shell/ShellPanes.h"
#include "app/ui/PaneTabArt.h"
#include "viewer/ui/PaneMenu.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace
{
// The docking manager finds a pane by this name, so the format must match the one used where the
// panes are added: 1567 gives "Pane-1567".
wxString PaneName(int nPaneId)
{
    return wxString::Format(wxT("Pane-%d"), nPaneId);
}

// The groups of the first start, each first pane in front; the two at the bottom side by side.
struct FirstStartGroup
{
    int Direction;
    int Layer;
    int Position;
    std::vector<int> Panes;
};
const FirstStartGroup FirstStartGroups[] = {
    {wxAUI_DOCK_RIGHT, 1, 0, {1567, 1546}},
    {wxAUI_DOCK_BOTTOM, 0, 0, {1563, 1564, 1565, 1566}},
    {wxAUI_DOCK_BOTTOM, 0, 1, {1568, 1545, 1591}},
};

// The least room a pane needs to show its controls.
constexpr int LeastPaneWidth = 280;
constexpr int LeastPaneHeight = 200;

// The reverse of PaneName, found by comparing the name with that of each known pane. 0 means that
// the pane isn't one of them.
int PaneIdOfName(const wxString& name)
{
    for (const MainFramePane& pane : MainFramePanes)
        if (name == PaneName(pane.Id))
            return pane.Id;
    return 0;
}
} // namespace

// Takes a snapshot for the group rules to work on without touching the docking manager. Shown
// comes from the manager and Tab from m_PaneTabs, because the manager itself can't tell a waiting
// tab from a closed pane.
std::vector<PaneTabState> CMainFrame::PaneTabStates()
{
    std::vector<PaneTabState> states;
    for (const MainFramePane& pane : MainFramePanes)
    {
        const wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(pane.Id));
        if (!info.IsOk())
            continue;
        states.push_back({pane.Id, !info.IsFloating(),
                          PaneSlot{info.dock_direction, info.dock_layer, info.dock_row, info.dock_pos}, info.IsShown(),
                          m_PaneTabs.contains(pane.Id)});
    }
    return states;
}

// Applies the group rules to a snapshot and writes the result back to the manager and the members.
// Returns whether a pane was shown or hidden by it, not whether places changed.
bool CMainFrame::TidyPaneGroups()
{
    std::vector<PaneTabState> states = PaneTabStates();
    TidyPaneTabs(states, m_PaneGroups, m_FrontPanes);
    bool bChanged = false;
    // May be emptied only now that the snapshot holds the old tab marks; the loop fills it again
    // from the result.
    m_PaneTabs.clear();
    for (const PaneTabState& state : states)
    {
        if (state.Tab)
            m_PaneTabs.insert(state.Id);
        wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(state.Id));
        if (info.IsShown() != state.Shown)
        {
            info.Show(state.Shown);
            bChanged = true;
        }
        // Members of a group take over its common place. A floating pane keeps its docking values
        // for its return.
        if (state.Docked)
            info.Direction(state.Slot.Direction).Layer(state.Slot.Layer).Row(state.Slot.Row).Position(state.Slot.Position);
    }
    m_FrontPanes = FrontPanes(states, m_PaneGroups);
    // Pane windows are made when first shown, so they must exist before the manager lays them out.
    MakeShownPanes();
    if (bChanged)
        m_Manager.Update();
    return bChanged;
}

// Open means on screen or waiting as a tab; hidden and not in m_PaneTabs means closed.
bool CMainFrame::IsPaneOpen(int nPaneId)
{
    const wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(nPaneId));
    return info.IsOk() && (info.IsShown() || m_PaneTabs.contains(nPaneId));
}

bool CMainFrame::IsPaneInTabs(int nPaneId)
{
    return IsPaneOpen(nPaneId) && GetPaneGroup(nPaneId).size() > 1;
}

std::vector<int> CMainFrame::GetPaneGroup(int nPaneId)
{
    return PaneTabGroup(PaneTabStates(), m_PaneGroups, nPaneId);
}

void CMainFrame::ShowPaneInFront(int nPaneId)
{
    wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(nPaneId));
    if (!info.IsOk())
        return;
    // Shown beside the shown member of its group, it is the newcomer that the tidy keeps.
    m_FrontPanes.erase(nPaneId);
    m_PaneTabs.erase(nPaneId);
    info.Show();
    TidyPaneGroups();
    // The tidy compares with the flags after Show(), so for a pane alone in its place it sees no
    // change and lays nothing out; this call does.
    m_Manager.Update();
}

void CMainFrame::ClosePane(int nPaneId)
{
    wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(nPaneId));
    if (!info.IsOk())
        return;
    // Both marks have to go. If the id stayed in m_PaneTabs, the hidden pane would still count as
    // open and could be brought back by the tidy.
    m_PaneTabs.erase(nPaneId);
    info.Hide();
    TidyPaneGroups();
    m_Manager.Update();
}

// Lists the tabs of the group that the pane belongs to. nShown is written only when the pane is
// found in its group, so the caller gives it a starting value.
std::vector<PaneTab> CMainFrame::PaneTabTexts(const wxAuiPaneInfo& pane, int& nShown)
{
    std::vector<PaneTab> tabs;
    const int nPaneId = PaneIdOfName(pane.name);
    if (nPaneId == 0)
        return tabs;
    const std::vector<int> group = GetPaneGroup(nPaneId);
    for (size_t i = 0; i < group.size(); ++i)
    {
        if (group[i] == nPaneId)
            nShown = static_cast<int>(i);
        const wxAuiPaneInfo& member = m_Manager.GetPane(PaneName(group[i]));
        tabs.push_back({member.caption, member.icon});
    }
    return tabs;
}

// A click on another tab of a caption brings that pane forward. Other clicks are skipped on to the
// docking manager, which needs them for dragging and resizing.
void CMainFrame::OnDockingLeftDown(wxMouseEvent& event)
{
    wxAuiDockUIPart* pPart = m_Manager.PartAt(event.GetPosition());
    auto* pArt = dynamic_cast<CPaneTabArt*>(m_Manager.GetArtProvider());
    if (pPart == nullptr || pPart->type != wxAuiDockUIPart::typeCaption || pPart->pane == nullptr || pArt == nullptr)
    {
        event.Skip();
        return;
    }
    int nShown = 0;
    const std::vector<PaneTab> tabs = pArt->TabsOf(*pPart->pane, nShown);
    wxClientDC dc(this);
    // The tab spans are measured anew from the caption's rectangle; a negative index means the
    // click hit no tab.
    const int nTab = PaneTabAt(pArt->TabSpans(dc, this, pPart->rect, *pPart->pane, tabs), event.GetX());
    if (tabs.empty() || nTab < 0 || nTab == nShown)
    {
        // The shown pane's own tab: the docking manager moves the pane as it moves any.
        event.Skip();
        return;
    }
    // The tab's index serves as index into the group, so TabsOf must list the tabs in
    // GetPaneGroup's order, as PaneTabTexts does. The id is fetched before ShowPaneInFront, whose
    // layout rebuilds the manager's parts and leaves pPart invalid.
    const int nPaneId = GetPaneGroup(PaneIdOfName(pPart->pane->name))[static_cast<size_t>(nTab)];
    ShowPaneInFront(nPaneId);
    RunPaneBroughtForwardWork(nPaneId, true);
}

void CMainFrame::OnDockingRightDown(wxMouseEvent& event)
{
    wxAuiDockUIPart* pPart = m_Manager.PartAt(event.GetPosition());
    if (pPart == nullptr || pPart->type != wxAuiDockUIPart::typeCaption || pPart->pane == nullptr ||
        pPart->pane->window == nullptr)
    {
        event.Skip();
        return;
    }
    OpenPaneMenu(pPart->pane->window, ClientToScreen(event.GetPosition()));
}

// Runs each time the docking manager draws, and so notices panes the user has dragged. It tries
// the group rules on copies and, if they would change something, puts the real tidy off until the
// drawing is over.
void CMainFrame::OnDockingRender(wxAuiManagerEvent& event)
{
    event.Skip();
    if (m_bClosing)
        return;
    RememberDockedPlaces();
    std::vector<PaneTabState> states = PaneTabStates();
    const std::vector<PaneTabState> before = states;
    PaneGroups groups = m_PaneGroups;
    TidyPaneTabs(states, groups, m_FrontPanes);
    // Only groups and the Shown and Tab marks count. A place that merely moved is handled in the
    // branch below, without a new layout.
    const bool bNeedsTidy = groups != m_PaneGroups ||
                            !std::equal(states.begin(), states.end(), before.begin(), before.end(),
                                        [](const PaneTabState& a, const PaneTabState& b)
                                        { return a.Shown == b.Shown && a.Tab == b.Tab; });
    if (!bNeedsTidy)
    {
        // The hidden members follow the place the shown one was laid out in; hidden, they
        // change nothing of this layout.
        for (const PaneTabState& state : states)
            if (state.Docked && !state.Shown)
                m_Manager.GetPane(PaneName(state.Id))
                    .Direction(state.Slot.Direction)
                    .Layer(state.Slot.Layer)
                    .Row(state.Slot.Row)
                    .Position(state.Slot.Position);
        m_FrontPanes = FrontPanes(states, m_PaneGroups);
        return;
    }
    // Several drawings may come before the delayed call runs; one tidy is enough for them.
    if (m_bTidyPending)
        return;
    // Not while the docking manager draws: the tidy lays the panes out anew.
    m_bTidyPending = true;
    CallAfter(
        [this]
        {
            // Cleared before the tidy, so that a drawing it causes can ask for another one.
            m_bTidyPending = false;
            // The window closes: its panes are saved already and the docking manager goes.
            if (m_bClosing)
                return;
            // Remembered so that only panes the tidy newly brings on screen do their work, not
            // those that were visible already.
            std::vector<int> shownBefore;
            for (const PaneTabState& state : PaneTabStates())
                if (state.Shown)
                    shownBefore.push_back(state.Id);
            TidyPaneGroups();
            for (const PaneTabState& state : PaneTabStates())
                if (state.Shown && std::find(shownBefore.begin(), shownBefore.end(), state.Id) == shownBefore.end())
                    RunPaneBroughtForwardWork(state.Id, true);
        });
}

void CMainFrame::RunPaneBroughtForwardWork(int nPaneId, bool bWasHidden)
{
    // A pane not made yet was not shown: it has nothing to lay out or fill.
    wxWindow* pPane = MadePaneWindow(nPaneId);
    if (pPane == nullptr)
        return;
    // This pane refreshes its list on each call, even if it was on screen before; the others do
    // their work only after having been hidden.
    if (nPaneId == 1591)
    {
        pPane->SendSizeEvent();
        if (IPromptTemplatesPane* pPrompts = GetShellPanes().GetPromptTemplates())
            pPrompts->RefreshKiPromptTemplateList();
        return;
    }
    if (bWasHidden)
        RunPaneShownWork(nPaneId);
    pPane->SendSizeEvent();
}

void CMainFrame::PlacePanesForFirstStart()
{
    const wxSize client = GetClientSize();
    // Three tenths of the width, but not below the minimum: 1000 gives 300, while 800 would give
    // 240 and gets 280.
    const int sideWidth = std::max(LeastPaneWidth, client.x * 3 / 10);
    const int bottomHeight = std::max(LeastPaneHeight, client.y / 3);
    for (const FirstStartGroup& group : FirstStartGroups)
        for (size_t i = 0; i < group.Panes.size(); ++i)
        {
            wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(group.Panes[i]));
            // Only the entries are set here; the panes move when the manager's Update is next
            // called.
            info.Direction(group.Direction).Layer(group.Layer).Row(0).Position(group.Position).Show(i == 0);
            if (group.Direction == wxAUI_DOCK_RIGHT)
                info.BestSize(sideWidth, LeastPaneHeight);
            else
                info.BestSize(LeastPaneWidth, bottomHeight);
            // Without this mark the hidden members would count as closed and get no tab.
            if (i > 0)
                m_PaneTabs.insert(group.Panes[i]);
        }
    for (const FirstStartGroup& group : FirstStartGroups)
        m_PaneGroups.push_back(group.Panes);
}
