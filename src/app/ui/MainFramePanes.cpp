/*
 * Keeps the panes' layout and the project tree's width in the profile and puts them back, and
 * restarts the program with its project. The pane methods go through MainFramePanes and find each
 * pane in the docking manager by name. Visibility, docking side and size are stored separately,
 * since a waiting tab is hidden for the manager but open for the user. RememberDockedPlaces
 * collects in m_RecentDocked the rectangles that SaveDockingState writes and RestorePaneSizes
 * falls back on. The tree width travels through g_nProjectTreeWidth, which has to be set before it
 * is applied.
 */
#include "app/ui/MainFrame.h"

#include "foundation/system/processes/Exec.h"
#include "platform/AppProfile.h"
#include "project/ORVA_Dokument.h"
#include "app/PaneSizes.h"
#include "shell/ProjectTreeWidth.h"
#include "app/ui/MainApp.h"
#include "app/ui/ProjectChildFrame.h"
#include "ui/dialogs/MySplitterWnd.h"


namespace
{
wxString PaneName(int nPaneId)
{
    return wxString::Format(wxT("Pane-%d"), nPaneId);
}

// The prefix separates two sets of values for one pane: "Settings\BasePane-1567" holds its
// visibility, "Settings\Pane-1567" its docking side, floating state and last docked rectangle.
CString PaneSection(const wchar_t* prefix, int nPaneId)
{
    CString section;
    section.Format(L"Settings\\%s-%d", prefix, nPaneId);
    return section;
}

// The framework's alignment bits of the docking side.
int AlignmentOf(const wxAuiPaneInfo& pane)
{
    // One bit for each side, all within the mask 0xF000 that PaneLayoutDiffersFromSaved uses.
    // These values are stored in the profile, so changing them would make saved layouts look
    // different.
    switch (pane.dock_direction)
    {
    case wxAUI_DOCK_TOP:
        return 0x2000;
    case wxAUI_DOCK_LEFT:
        return 0x1000;
    case wxAUI_DOCK_RIGHT:
        return 0x4000;
    case wxAUI_DOCK_BOTTOM:
        return 0x8000;
    default:
        return 0;
    }
}

std::vector<CMDIChildProjectTreeWithFormular*> ProjectChildren(wxAuiMDIParentFrame* pFrame)
{
    std::vector<CMDIChildProjectTreeWithFormular*> children;
    for (wxWindow* pWindow : pFrame->GetClientWindow()->GetChildren())
        if (auto* pChild = dynamic_cast<CMDIChildProjectTreeWithFormular*>(pWindow))
            children.push_back(pChild);
    return children;
}
} // namespace

// Stores 1 for a waiting tab as well, because IsPaneOpen counts it as open.
void CMainFrame::SavePaneVisibility()
{
    for (const MainFramePane& pane : MainFramePanes)
        if (m_Manager.GetPane(PaneName(pane.Id)).IsOk())
            WriteProfileInt(PaneSection(L"BasePane", pane.Id), L"IsVisible", IsPaneOpen(pane.Id) ? 1 : 0);
}

void CMainFrame::RestorePaneVisibility()
{
    for (const MainFramePane& pane : MainFramePanes)
    {
        wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(pane.Id));
        if (!info.IsOk())
            continue;
        // The present state is the default, so a pane without a stored value stays as it is. A
        // stored 0 closes it fully; otherwise a hidden pane is marked as a tab, and the tidy below
        // decides which one of its place is shown.
        if (GetProfileInt(PaneSection(L"BasePane", pane.Id), L"IsVisible", IsPaneOpen(pane.Id) ? 1 : 0) == 0)
        {
            info.Hide();
            m_PaneTabs.erase(pane.Id);
        }
        else if (!info.IsShown())
            m_PaneTabs.insert(pane.Id);
    }
    // An open pane without a shown one in its place comes to the front.
    TidyPaneGroups();
    m_Manager.Update();
}

// The manager's perspective records a waiting tab merely as hidden. The stored visibility tells it
// from a closed pane; here a missing entry counts as closed. Only the marks are set, with no tidy
// and no layout.
void CMainFrame::TakeOpenHiddenPanesAsTabs()
{
    for (const MainFramePane& pane : MainFramePanes)
    {
        const wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(pane.Id));
        if (info.IsOk() && !info.IsShown() && !info.IsFloating() &&
            GetProfileInt(PaneSection(L"BasePane", pane.Id), L"IsVisible", 0) != 0)
            m_PaneTabs.insert(pane.Id);
    }
}

void CMainFrame::SaveDockingState()
{
    WriteProfileString(L"Settings", L"Perspective", m_Manager.SavePerspective().wc_str());
    for (const MainFramePane& pane : MainFramePanes)
    {
        const wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(pane.Id));
        if (!info.IsOk())
            continue;
        WriteProfileInt(PaneSection(L"Pane", pane.Id), L"RecentFrameAlignment", AlignmentOf(info));
        WriteProfileInt(PaneSection(L"Pane", pane.Id), L"IsFloating", info.IsFloating() ? 1 : 0);
        // A pane that hasn't been seen docked in this run has no rectangle here, and its stored
        // one is left alone.
        if (const auto recent = m_RecentDocked.find(pane.Id); recent != m_RecentDocked.end())
        {
            const wxRect& rect = recent->second;
            // GetRight and GetBottom give the last pixel inside, while the stored edges lie one
            // beyond. With x 100 and width 280, GetRight is 379 and 380 is stored, so right minus
            // left is 280 again.
            WriteProfileBinary(
                PaneSection(L"Pane", pane.Id), L"RectRecentDocked",
                RecentDockedBytes(PaneRect{rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1}));
        }
    }
}

// Notes where each docked pane lies at the moment. Hidden and floating panes are passed over, so
// their last docked rectangle survives.
void CMainFrame::RememberDockedPlaces()
{
    for (const MainFramePane& pane : MainFramePanes)
    {
        wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(pane.Id));
        if (!info.IsOk() || info.window == nullptr || !info.IsShown() || !info.IsDocked())
            continue;
        const wxRect rect = info.window->GetRect();
        // A window not laid out yet has no usable size and mustn't replace a good one.
        if (rect.width <= 0 || rect.height <= 0)
            continue;
        m_RecentDocked[pane.Id] = rect;
        // The present size becomes the preferred one, so a later layout starts from what the user
        // sees.
        info.best_size = rect.GetSize();
    }
}

void CMainFrame::SavePaneSizes(bool bClear)
{
    for (const MainFramePane& pane : MainFramePanes)
    {
        if (bClear)
        {
            WriteProfileString(L"PaneSizes", PaneSizeEntry(pane.Id), nullptr);
            continue;
        }
        const wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(pane.Id));
        // Only a shown, docked pane has a size worth keeping; for the others the earlier entry
        // stays.
        if (!info.IsOk() || info.window == nullptr || !info.IsShown() || info.IsFloating())
            continue;
        const wxSize size = info.window->GetSize();
        WriteProfileString(L"PaneSizes", PaneSizeEntry(pane.Id), PaneSizeText(PaneSize{size.x, size.y}));
    }
}

// Gives the docked, shown panes their stored sizes and returns whether any had to change. With
// bFromProfile false the PaneSizes entries are skipped and only the last docked rectangle counts.
bool CMainFrame::RestorePaneSizes(bool bFromProfile)
{
    bool bMoved = false;
    for (const MainFramePane& pane : MainFramePanes)
    {
        wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(pane.Id));
        if (!info.IsOk() || info.window == nullptr || !info.IsShown() || !info.IsDocked())
            continue;
        // Without a stored size, the size at the place it was last docked.
        PaneSize wanted;
        bool bKnown =
            bFromProfile && ParsePaneSize(GetProfileString(L"PaneSizes", PaneSizeEntry(pane.Id)), wanted);
        PaneRect recent;
        std::vector<BYTE> bytes;
        if (!bKnown && GetProfileBinary(PaneSection(L"Pane", pane.Id), L"RectRecentDocked", bytes) &&
            ParseRecentDocked(bytes, recent))
        {
            wanted = SizeOf(recent);
            bKnown = true;
        }
        if (!bKnown || !IsPaneSizeApplicable(wanted))
            continue;
        const wxSize current = info.window->GetSize();
        // Only the measure across the docking side is compared, as the other follows from the
        // window. A right pane of 280 by 600 with 300 by 500 wanted differs by 20 and is resized;
        // a bottom pane of 900 by 200 with 700 by 200 wanted is left alone.
        const bool bHorizontal = info.dock_direction == wxAUI_DOCK_LEFT || info.dock_direction == wxAUI_DOCK_RIGHT;
        if ((bHorizontal ? wanted.Width - current.x : wanted.Height - current.y) == 0)
            continue;
        // The docking manager takes a new size of a docked pane through its minimum.
        info.BestSize(wanted.Width, wanted.Height).MinSize(wanted.Width, wanted.Height);
        bMoved = true;
    }
    if (!bMoved)
        return false;
    m_Manager.Update();
    // The minimum was only a means to force the size. Left in place, it would keep the user from
    // making the panes smaller.
    for (const MainFramePane& pane : MainFramePanes)
        m_Manager.GetPane(PaneName(pane.Id)).MinSize(-1, -1);
    m_Manager.Update();
    return true;
}

bool CMainFrame::PaneLayoutDiffersFromSaved()
{
    for (const MainFramePane& pane : MainFramePanes)
    {
        const wxAuiPaneInfo& info = m_Manager.GetPane(PaneName(pane.Id));
        if (!info.IsOk() || !info.IsShown())
            continue;
        const int alignment = GetProfileInt(PaneSection(L"Pane", pane.Id), L"RecentFrameAlignment", 0);
        // 0 means no side was stored, which is no difference. A stored 0x4000 for a pane now at
        // the bottom, 0x8000, is one.
        if (alignment != 0 && (alignment & 0xF000) != AlignmentOf(info))
            return true;
        if ((GetProfileInt(PaneSection(L"Pane", pane.Id), L"IsFloating", 0) != 0) != info.IsFloating())
            return true;
    }
    return false;
}

// Starts a second instance with the active project, or else the first open one, and closes this
// one. On false this instance keeps running.
bool CMainFrame::RestartProgram()
{
    const CString program = GetProgramPath();
    if (program.IsEmpty())
        return false;
    CString project;
    if (CORVA_Dokument* pActive = GetActiveProjectDocument())
        project = pActive->GetPathName();
    else if (CmainApp* pApp = GetMainApp(); pApp != nullptr && !pApp->GetDocuments().empty())
        project = pApp->GetDocuments().front()->GetPathName();
    CmainApp* pApp = GetMainApp();
    // Saving comes before the new instance starts, so that it reads the saved project; if saving
    // fails or is refused, nothing is restarted.
    if (pApp != nullptr && !pApp->SaveAllModified())
        return false;
    // The path is the one argument; no shell reads it.
    std::vector<CString> arguments;
    if (!project.IsEmpty())
        arguments.push_back(project);
    if (!Exec(program, arguments, FALSE))
        return false;
    // Reached only once the new process has started. The forced close can't be vetoed.
    Close(true);
    return true;
}

// Returns the tree's width from the active project child, or the first one if none is active.
int CMainFrame::GetProjectTreeWidth()
{
    std::vector<CMDIChildProjectTreeWithFormular*> children = ProjectChildren(this);
    CMDIChildProjectTreeWithFormular* pChild = GetActiveProjectChild();
    if (pChild == nullptr && !children.empty())
        pChild = children.front();
    if (pChild != nullptr && pChild->GetSplitter() != nullptr)
    {
        const int sash = pChild->GetSplitter()->GetSashPosition();
        // Below 50 the sash isn't taken as a real width; the tree window's own width is tried
        // next, then the last known one. Only a sash value is remembered: at 240 it is stored and
        // returned, at 30 the stored one stays.
        if (sash >= 50)
        {
            g_nProjectTreeWidth = sash;
            return sash;
        }
        if (pChild->GetTreeWindow() != nullptr && pChild->GetTreeWindow()->GetSize().x >= 50)
            return pChild->GetTreeWindow()->GetSize().x;
    }
    return g_nProjectTreeWidth;
}

// Sets the width in all open project children. False means that there was no splitter to set; the
// width then waits in g_nProjectTreeWidth.
bool CMainFrame::ApplyProjectTreeWidth()
{
    bool bApplied = false;
    for (CMDIChildProjectTreeWithFormular* pChild : ProjectChildren(this))
    {
        if (pChild->GetSplitter() == nullptr)
            continue;
        // Lowered first, since the splitter holds the sash to its minimum pane size.
        pChild->GetSplitter()->SetMinimumPaneSize(10);
        pChild->GetSplitter()->SetSashPosition(BoundedProjectTreeWidth(g_nProjectTreeWidth));
        bApplied = true;
    }
    return bApplied;
}

void CMainFrame::LoadProjectTreeWidth()
{
    // Without a stored value 300 is used. The global must be set before ApplyProjectTreeWidth,
    // which reads it from there.
    g_nProjectTreeWidth = StoredProjectTreeWidth(static_cast<int>(GetProfileInt(L"MainFrame", L"ProjektTreeSizeX", 300)));
    m_nTreeWidth = g_nProjectTreeWidth;
    ApplyProjectTreeWidth();
}
