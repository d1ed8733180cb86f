#pragma once
// The docking pane's own menu, which a right click shows only in the band along the
// pane's top edge: the pane floating or docked, or hidden, through the docking manager
// that holds it. Elsewhere in the pane a right click shows nothing.

#include <wx/event.h>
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
// The menu for a right click at that screen point, or none: outside the band, or asked
// for from the keyboard, which gives no point.
std::unique_ptr<wxMenu> PaneMenuAt(wxWindow* pPane, const wxPoint& screen);
// The pane's handler of a context-menu request: the menu where it is offered, and the
// command chosen from it.
void ShowPaneMenu(wxWindow* pPane, const wxContextMenuEvent& event);
