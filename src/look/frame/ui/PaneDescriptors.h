#pragma once
// The main window's nine docking panes as the look's pane windows see them: the panes
// "Pane-<id>" of the frame's docking manager in the fixed order, whether and how each is
// shown, and showing an arrangement of them.

#include "look/PaneLayouts.h"

#include <functional>
#include <vector>

class wxWindow;

struct PaneDescriptor
{
    wxWindow* pWindow;
    UINT ToggleCommand;
    int PaneId;
    int Group;
    CString Title;
};

// The panes that exist, in the fixed order; empty without a frame or a docking manager.
std::vector<PaneDescriptor> GetPaneDescriptors(wxWindow* pFrame);
bool IsPaneShown(wxWindow* pFrame, int nPaneId);
// A pane in a notebook page counts as docked in tabs; a docking manager hides no pane
// at an edge, so none is ever in auto-hide mode.
PaneState GetPaneState(wxWindow* pFrame, int nPaneId);
CString GetPaneStateText(wxWindow* pFrame, int nPaneId);

// Shows or hides the pane and lays the frame out again.
void ShowPane(wxWindow* pFrame, int nPaneId, bool bShow);
// Exactly the listed panes shown, one layout, then the frame saves which are open.
void ShowPanesById(wxWindow* pFrame, const std::vector<int>& paneIds);

// The frame's saving of which panes are open; set when the look enters its commands.
void SetPaneVisibilitySaver(std::function<void()> save);
void SavePaneVisibility();
