#pragma once
// The docking panes' own menu: the pane floating or docked, or hidden, through the
// docking manager that holds it. Every pane of the main window offers it through one
// handler, ShowPaneMenu, for a right click in the band along its top edge; the main
// window offers it for a right click on the pane's caption. Elsewhere in a pane a right
// click on the pane itself shows nothing, and one on a child keeps the child's own menu.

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
// Shows the pane's menu at the screen point and runs the command chosen from it; false
// when no docking manager holds the pane.
bool OpenPaneMenu(wxWindow* pPane, const wxPoint& screen);
// The pane's handler of a context-menu request, bound on the pane: the menu in the band;
// outside it a request from a child goes on to the child's and the toolkit's handling.
void ShowPaneMenu(wxWindow* pPane, wxContextMenuEvent& event);
// For a child whose right clicks the toolkit does not report (a browser's view): when
// the point lies in the band of the docking pane that holds the child, that pane's menu
// opens once the click's handling has ended, and the answer is true.
bool OfferPaneMenuFrom(wxWindow* pChild, const wxPoint& screen);
// Binds ShowPaneMenu as the pane's handler of context-menu requests.
void BindPaneMenu(wxWindow* pPane);
