#pragma once
// The main window's nine docking panes as the look's pane windows see them: the panes
// "Pane-<id>" of the frame's docking manager in the fixed order, whether and how each is
// shown, and showing an arrangement of them. Whether a pane is open and where it shows
// are the frame's to say (FramePanes), as its tab groups hide the panes that wait as tabs
// from the docking manager.

#include "look/PaneLayouts.h"
#include "shell/MainWindowLook.h"

#include <functional>
#include <vector>

class wxWindow;

struct PaneDescriptor
{
    UINT ToggleCommand;
    int PaneId;
    int Group;
    CString Title;
};

// The panes that exist, in the fixed order; empty without a frame or a docking manager.
std::vector<PaneDescriptor> GetPaneDescriptors(wxWindow* pFrame);
// Open: shown, or waiting as a tab.
bool IsPaneShown(wxWindow* pFrame, int nPaneId);
// A docking manager hides no pane at an edge, so none is ever in auto-hide mode.
PaneState GetPaneState(wxWindow* pFrame, int nPaneId);
CString GetPaneStateText(wxWindow* pFrame, int nPaneId);

// Shows the pane in front of its group or closes it.
void ShowPane(wxWindow* pFrame, int nPaneId, bool bShow);
// The focus to the pane's window; a pane shown for the first time has just been made.
void FocusPane(wxWindow* pFrame, int nPaneId);
// Exactly the listed panes open, then the frame saves which are open. A listed pane that
// is open already stays where it is, in front or as a tab.
void ShowPanesById(wxWindow* pFrame, const std::vector<int>& paneIds);

// The frame's panes; set when the look enters its commands.
void SetFramePanes(FramePanes panes);
void SavePaneVisibility();
