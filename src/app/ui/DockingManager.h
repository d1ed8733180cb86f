#pragma once
// The main window's docking manager: the toolkit's own, with the part under a point
// open to the window, which draws and hits the tabs of pane groups in the captions.

#include <wx/aui/framemanager.h>

class CDockingManager : public wxAuiManager
{
public:
    // A dock made anew takes the size its pane last had there, not at most the
    // toolkit's 30 % of the window; a quarter stays for the project windows.
    CDockingManager() { SetDockSizeConstraint(0.75, 0.75); }

    // The caption, button, sash or pane under the point of the managed window; null for none.
    wxAuiDockUIPart* PartAt(const wxPoint& point) { return HitTest(point.x, point.y); }
};
