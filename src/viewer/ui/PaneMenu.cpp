/*
 * Offers a small menu to float, dock or hide a pane managed by wxAUI. The menu belongs to a band
 * along the pane's top edge, tested in client coordinates. BindPaneMenu reacts to context menu
 * events, and OfferPaneMenuFrom lets a child window ask on behalf of its pane. Both end in
 * OpenPaneMenu, which builds the menu from the pane's present state and carries out the choice.
 */
#include "viewer/ui/PaneMenu.h"

#include <wx/aui/framemanager.h>

namespace
{
// A child can find the manager and still not be a pane itself. GetPane then returns an info that
// is not OK, which becomes null here.
wxAuiPaneInfo* ManagedPane(wxWindow* pPane, wxAuiManager*& pManager)
{
    pManager = pPane != nullptr ? wxAuiManager::GetManager(pPane) : nullptr;
    if (pManager == nullptr)
        return nullptr;
    wxAuiPaneInfo& info = pManager->GetPane(pPane);
    return info.IsOk() ? &info : nullptr;
}
} // namespace

bool IsInPaneMenuBand(const wxPoint& client)
{
    return client.y >= 0 && client.y < paneMenuBandHeight;
}

std::unique_ptr<wxMenu> BuildPaneMenu(wxWindow* pPane)
{
    wxAuiManager* pManager = nullptr;
    const wxAuiPaneInfo* pInfo = ManagedPane(pPane, pManager);
    if (pInfo == nullptr)
        return nullptr;
    auto pMenu = std::make_unique<wxMenu>();
    pMenu->AppendRadioItem(PaneMenuFloat, wxT("Unverankert"));
    pMenu->AppendRadioItem(PaneMenuDock, wxT("Angedockt"));
    pMenu->AppendSeparator();
    pMenu->Append(PaneMenuHide, wxT("Ausblenden"));
    // The radio items must be appended before one is checked; checking one clears the other.
    pMenu->Check(pInfo->IsFloating() ? PaneMenuFloat : PaneMenuDock, true);
    pMenu->Enable(PaneMenuFloat, pInfo->IsFloatable());
    pMenu->Enable(PaneMenuDock, pInfo->IsDockable());
    pMenu->Enable(PaneMenuHide, pInfo->HasCloseButton());
    return pMenu;
}

void RunPaneMenuCommand(wxWindow* pPane, int id)
{
    wxAuiManager* pManager = nullptr;
    wxAuiPaneInfo* pInfo = ManagedPane(pPane, pManager);
    if (pInfo == nullptr)
        return;
    switch (id)
    {
    case PaneMenuFloat: pInfo->Float(); break;
    case PaneMenuDock: pInfo->Dock(); break;
    case PaneMenuHide: pInfo->Hide(); break;
    default: return;
    }
    // Float, Dock and Hide merely change the pane's info; the windows move at this update. Unknown
    // ids return before it.
    pManager->Update();
}

std::unique_ptr<wxMenu> PaneMenuAt(wxWindow* pPane, const wxPoint& screen)
{
    // A context menu opened from the keyboard carries wxDefaultPosition and so never counts as a
    // click in the band.
    if (screen == wxDefaultPosition || !IsInPaneMenuBand(pPane->ScreenToClient(screen)))
        return nullptr;
    return BuildPaneMenu(pPane);
}

bool OpenPaneMenu(wxWindow* pPane, const wxPoint& screen)
{
    std::unique_ptr<wxMenu> pMenu = BuildPaneMenu(pPane);
    if (!pMenu)
        return false;
    const int id = pPane->GetPopupMenuSelectionFromUser(*pMenu, pPane->ScreenToClient(screen));
    if (id != wxID_NONE)
        RunPaneMenuCommand(pPane, id);
    return true;
}

void ShowPaneMenu(wxWindow* pPane, wxContextMenuEvent& event)
{
    if (PaneMenuAt(pPane, event.GetPosition()) != nullptr)
    {
        OpenPaneMenu(pPane, event.GetPosition());
        return;
    }
    // An event from a child outside the band travels on to other handlers, while the pane's own
    // ends here.
    if (event.GetEventObject() != pPane)
        event.Skip();
}

bool OfferPaneMenuFrom(wxWindow* pChild, const wxPoint& screen)
{
    wxAuiManager* pManager = nullptr;
    wxWindow* pPane = pChild;
    // Climbs from the child to the nearest managed ancestor, or to null when there is none.
    while (pPane != nullptr && ManagedPane(pPane, pManager) == nullptr)
        pPane = pPane->GetParent();
    if (pPane == nullptr || !IsInPaneMenuBand(pPane->ScreenToClient(screen)))
        return false;
    // The menu opens after the current event has been handled, so true means that it was queued,
    // not that a choice was made.
    pPane->CallAfter([pPane, screen] { OpenPaneMenu(pPane, screen); });
    return true;
}

void BindPaneMenu(wxWindow* pPane)
{
    pPane->Bind(wxEVT_CONTEXT_MENU, [pPane](wxContextMenuEvent& event) { ShowPaneMenu(pPane, event); });
}
