/*
 * Ties the classic tool bars to the docking manager. Panes are created hidden once, the
 * configuration is loaded, and each bar is filled from the element with its index; refilling later
 * runs through the same function. Whenever a bar's content or side may have changed, its pane is
 * fitted to the newly laid out size, and the manager has to be updated afterwards for that to
 * show. Saving and restoring translate between a pane's state and the place kept in the profile.
 */
#include "look/frame/ui/ClassicToolbars.h"

#include "look/ToolbarDocking.h"
#include "look/ToolbarProfile.h"
#include "look/frame/ui/AppToolBar.h"

#include <wx/aui/framemanager.h>
#include <wx/display.h>
#include <wx/frame.h>

#include <algorithm>
#include <iterator>

namespace
{
// The sides of the frame as the docking manager names them. Bars docked at the bottom
// stand inside the frame's caption bar, which keeps its layer.
struct DockSide
{
    // One table serves both directions: saving looks up the side by direction, restoring looks up
    // direction and layer by side.
    ToolbarDockSide side;
    int direction;
    int layer;
};
constexpr int ToolbarLayer = 10;
// A higher layer lies farther from the frame's centre, so the bottom's 9 is inside whatever stands
// at 10.
constexpr DockSide DockSides[] = {{ToolbarDockSide::Top, wxAUI_DOCK_TOP, ToolbarLayer},
                                  {ToolbarDockSide::Left, wxAUI_DOCK_LEFT, ToolbarLayer},
                                  {ToolbarDockSide::Right, wxAUI_DOCK_RIGHT, ToolbarLayer},
                                  {ToolbarDockSide::Bottom, wxAUI_DOCK_BOTTOM, ToolbarLayer - 1}};

// The name is the key by which a bar is found again, so creation and lookup both take it from
// here.
wxString ToolbarPaneName(int nBar)
{
    return wxString::Format(wxT("Toolbar%d"), nBar);
}

wxString WxText(const CString& text)
{
    return wxString(text.GetString(), static_cast<size_t>(text.GetLength()));
}

bool IsHorizontalPane(const wxAuiPaneInfo& pane)
{
    // Floating is tested first because a floating pane still holds the direction of its last dock:
    // a bar pulled off the left side would otherwise stay vertical.
    return pane.IsFloating() || pane.dock_direction == wxAUI_DOCK_TOP ||
           pane.dock_direction == wxAUI_DOCK_BOTTOM;
}

// The work area of the display the rectangle meets.
bool MeetsWorkArea(const RECT& rect)
{
    const wxRect area(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    for (unsigned int i = 0; i < wxDisplay::GetCount(); ++i)
        if (wxDisplay(i).GetClientArea().Intersects(area))
            return true;
    return false;
}

RECT ToRect(const wxRect& rect)
{
    // Right and bottom lie just past the rectangle, so x 10 with width 200 gives right 210, and
    // subtracting left gives the width back.
    return RECT{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

// The bar follows its pane to another side, which the user may drag it to.
void FollowPaneSide(wxIdleEvent& event, CAppToolBar* pBar)
{
    // Other idle handling must still run, whatever is decided below.
    event.Skip();
    if (!pBar->IsShown())
        return;
    wxAuiManager* pManager = wxAuiManager::GetManager(pBar);
    if (pManager == nullptr || !pManager->GetPane(pBar).IsOk() || !pManager->GetPane(pBar).IsShown())
        return;
    // Idle events come again and again; updating just after a changed size keeps the frame from
    // being laid out each time.
    if (FitToolbarPane(*pManager, pBar))
        pManager->Update();
}
} // namespace

ToolbarState& GetMainToolbarState()
{
    static ToolbarState state;
    return state;
}

bool FitToolbarPane(wxAuiManager& manager, CAppToolBar* pBar)
{
    wxAuiPaneInfo& pane = manager.GetPane(pBar);
    if (!pane.IsOk())
        return false;
    // Turning the bar measures it anew, so the size below must be read after this. A bar that
    // already has the orientation keeps its layout, and a changed fill is still caught by
    // comparing sizes.
    pBar->SetHorizontal(IsHorizontalPane(pane));
    // A fixed pane without a least size of its own keeps its best size along its dock.
    const wxSize size = pBar->GetLayoutSize();
    if (pane.best_size == size)
        return false;
    // The new size takes effect with the manager's next Update, which is left to the caller so
    // that several panes can share one.
    pane.BestSize(size);
    return true;
}

CAppToolBar* FindClassicToolbar(wxWindow* pFrame, int nBar)
{
    wxAuiManager* pManager = pFrame != nullptr ? wxAuiManager::GetManager(pFrame) : nullptr;
    if (pManager == nullptr)
        return nullptr;
    const wxAuiPaneInfo& pane = pManager->GetPane(ToolbarPaneName(nBar));
    // An unknown name yields a pane that is not OK, and a pane holding another kind of window
    // yields null through the cast.
    return pane.IsOk() ? dynamic_cast<CAppToolBar*>(pane.window) : nullptr;
}

bool CreateToolbarPanes(wxWindow* pFrame)
{
    wxAuiManager* pManager = wxAuiManager::GetManager(pFrame);
    if (pManager == nullptr)
        return false;
    for (int i = 0; i < MaxToolbarCount; ++i)
    {
        // Makes a repeated call harmless: bars that exist are kept and just the absent ones are
        // added.
        if (FindClassicToolbar(pFrame, i) != nullptr)
            continue;
        auto* pBar = new CAppToolBar(pFrame, FirstToolbarControlId + i, pFrame); // owned by the frame
        // The handler is bound to the bar itself and goes with it, so the captured pointer does
        // not outlive the bar.
        pBar->Bind(wxEVT_IDLE, [pBar](wxIdleEvent& event) { FollowPaneSide(event, pBar); });
        pManager->AddPane(pBar, wxAuiPaneInfo()
                                    .Name(ToolbarPaneName(i))
                                    .ToolbarPane()
                                    .Top()
                                    .Layer(ToolbarLayer)
                                    .Row(i)
                                    .Gripper()
                                    .CloseButton(false)
                                    .Floatable()
                                    .Dockable()
                                    .Hide());
    }
    // Must come before the filling, which reads this state.
    LoadToolbarConfig(GetMainToolbarState(), &GetAppToolbarProfile());
    CreateClassicToolbars(pFrame);
    return true;
}

void CreateClassicToolbars(wxWindow* pFrame)
{
    wxAuiManager* pManager = pFrame != nullptr ? wxAuiManager::GetManager(pFrame) : nullptr;
    if (pManager == nullptr)
        return;
    const ToolbarState& state = GetMainToolbarState();
    for (int i = 0; i < MaxToolbarCount; ++i)
    {
        CAppToolBar* pBar = FindClassicToolbar(pFrame, i);
        if (pBar == nullptr)
            continue;
        // With two configurations, bars 2 and up get null and are emptied, which also clears a bar
        // whose configuration has been removed.
        const ToolbarConfig* pConfig = i < static_cast<int>(state.m_toolbarConfigs.size())
                                           ? &state.m_toolbarConfigs[static_cast<size_t>(i)]
                                           : nullptr;
        pBar->FillFromConfig(pConfig, i, state.m_nToolbarIconSize);
        pManager->GetPane(pBar).Caption(WxText(pBar->GetModel().GetName()));
        FitToolbarPane(*pManager, pBar);
    }
    pManager->Update();
}

void SaveToolbarDocking(wxWindow* pFrame)
{
    wxAuiManager* pManager = pFrame != nullptr ? wxAuiManager::GetManager(pFrame) : nullptr;
    if (pManager == nullptr)
        return;
    IToolbarProfile& profile = GetAppToolbarProfile();
    const int count = static_cast<int>(GetMainToolbarState().m_toolbarConfigs.size());
    // The lambda captures locals by reference, which relies on the profile running it before this
    // call returns.
    profile.WriteTogether(
        [&]
        {
            for (int i = 0; i < MaxToolbarCount && i < count; ++i)
            {
                CAppToolBar* pBar = FindClassicToolbar(pFrame, i);
                if (pBar == nullptr)
                    continue;
                const wxAuiPaneInfo& pane = pManager->GetPane(pBar);
                ToolbarPlace place;
                // An existing floating window knows where it really is; without one, the position
                // and size remembered in the pane stand in for it.
                if (pane.IsFloating() && pane.frame != nullptr)
                    place = {ToolbarDockSide::Floating, ToRect(pane.frame->GetScreenRect())};
                else if (pane.IsFloating())
                    place = {ToolbarDockSide::Floating,
                             ToRect(wxRect(pane.floating_pos, pane.floating_size))};
                else
                {
                    const auto found = std::find_if(std::begin(DockSides), std::end(DockSides),
                                                    [&pane](const DockSide& side)
                                                    { return side.direction == pane.dock_direction; });
                    // For a direction outside the table nothing is written, and the bar's stored
                    // place stays as it was.
                    if (found == std::end(DockSides))
                        continue;
                    place = {found->side, ToRect(pBar->GetScreenRect())};
                }
                WriteToolbarPlace(&profile, i, place);
            }
        });
}

void RestoreToolbarDocking(wxWindow* pFrame, int nBar)
{
    CAppToolBar* pBar = FindClassicToolbar(pFrame, nBar);
    if (pBar == nullptr)
        return;
    // The bar was found through this frame's manager, so the pointer cannot be null here.
    wxAuiManager& manager = *wxAuiManager::GetManager(pFrame);
    wxAuiPaneInfo& pane = manager.GetPane(pBar);
    // MeetsWorkArea lets the reader check a stored rectangle against the displays present now.
    const ToolbarPlace place = ReadToolbarPlace(&GetAppToolbarProfile(), nBar, MeetsWorkArea);
    // A floating bar takes position and size from the rectangle; a docked one uses just the side
    // and gets its own index as row, so bars on one side do not share a row. The manager is not
    // updated here.
    if (place.side == ToolbarDockSide::Floating)
        pane.Float()
            .FloatingPosition(place.rect.left, place.rect.top)
            .FloatingSize(place.rect.right - place.rect.left, place.rect.bottom - place.rect.top);
    else
        for (const DockSide& side : DockSides)
            if (side.side == place.side)
                pane.Dock().Direction(side.direction).Layer(side.layer).Row(nBar).Position(0);
    FitToolbarPane(manager, pBar);
}
