#pragma once
// The docking pane's own menu, which a right click shows only in the band along the
// pane's top edge: the pane floating or docked, or hidden, through the docking manager
// that holds it. Elsewhere in the pane a right click shows nothing.

#include <wx/menu.h>

#include <memory>

class wxWindow;

constexpr int paneMenuBandHeight = 16;
enum PaneMenuCommand
{
    PaneMenuFloat = wxID_HIGHEST + 1,
    PaneMenuDock,
    PaneMenuHide,
};

// Whether a point in the pane's client coordinates lies less than the band's height
// below its top edge.
bool IsInPaneMenuBand(const wxPoint& client);
// The menu for the pane, or none when no docking manager holds it.
std::unique_ptr<wxMenu> BuildPaneMenu(wxWindow* pPane);
void RunPaneMenuCommand(wxWindow* pPane, int id);
