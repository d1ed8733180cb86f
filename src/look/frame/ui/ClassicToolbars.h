#pragma once
// The five classic tool bars of the main window (control ids 251 to 255): tool bar panes
// "Toolbar0" to "Toolbar4" of the frame's docking manager, without close button and in no
// pane list, filled from the main window's tool bar configuration, and where each was
// left (ToolbarDocking.h). Bar i shows configuration element i; a bar without one stays
// empty and is never shown.

#include "look/ToolbarConfigStorage.h"

class CAppToolBar;
class wxAuiManager;
class wxWindow;

inline constexpr int FirstToolbarControlId = 251;

// The main window's configuration, loaded when its bars are made.
ToolbarState& GetMainToolbarState();

// The five bars as hidden panes of the frame's docking manager; when all five exist the
// configuration is loaded and they are filled. False without a docking manager.
bool CreateToolbarPanes(wxWindow* pFrame);
// Bar nBar of the frame; null when it has none.
CAppToolBar* FindClassicToolbar(wxWindow* pFrame, int nBar);
// Every bar filled anew from the configuration and its icon size at the bar's resolution.
void CreateClassicToolbars(wxWindow* pFrame);
// "Dock%d" and "Rect%d" of every bar that has a configuration.
void SaveToolbarDocking(wxWindow* pFrame);
// Bar nBar docked or floating as the profile says; its visibility is the layout's.
void RestoreToolbarDocking(wxWindow* pFrame, int nBar);
// The bar laid out for the side its pane is docked at (floating counts as horizontal) and
// the pane sized to it; true when its size changed.
bool FitToolbarPane(wxAuiManager& manager, CAppToolBar* pBar);
