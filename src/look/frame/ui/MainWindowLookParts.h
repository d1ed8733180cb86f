#pragma once
// What the look gives the main window (MainWindowLook): the ribbon as a docked pane at the
// top of the frame and the five classic tool bars as tool bar panes, built again after a
// change of language or resolution; the switch between the two layouts with its
// commands; the flat look of the theme commands on panes, tabs and bars; the frame's
// colours; the bars' places saved when the window closes.

#include "look/RibbonMenus.h"
#include "look/RibbonModel.h"

#include <functional>
#include <vector>

class COrvaRibbonBar;
class wxWindow;

// Enters the look's parts with the main window; entries registered before stay, so a
// stand-in registered first keeps its place. recentFiles lists the recent projects for
// the application menu.
void RegisterMainWindowLookParts(std::function<std::vector<RecentFileEntry>()> recentFiles);

// The frame's ribbon: the window of its docking pane "Ribbon"; null when it has none.
COrvaRibbonBar* FindRibbonBar(wxWindow* pFrame);

// The model of the main window's ribbon as last built; empty before there is a ribbon.
const RibbonModel& GetMainRibbonModel();
