#pragma once
// The look's commands on the main window: 6071 the command search, 6072 the pane
// overview, 6075 and 6076 the arrangements dialog, 6080 to 6089 the built-in and 6100 to
// 6119 the saved pane arrangements, beside the layout commands.

#include "shell/MainWindowLook.h"

class wxWindow;

// Every command of the look, through the frame's own command entry.
void EnterLookCommands(wxWindow* pFrame, const LookCommandEntry& entry);

// Start mode 0 manages, 1 captures the panes shown now.
void OpenPaneConfigDialog(wxWindow* pFrame, int nStartMode);
