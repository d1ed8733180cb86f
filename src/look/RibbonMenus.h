#pragma once
// The menus the ribbon opens, made from its model as menus held in memory: the
// application menu and the drop-downs of its buttons. The window side shows them.

#include "look/RibbonModel.h"

#include <vector>

class CMenu;

// One entry of the program's list of recently opened projects.
struct RecentFileEntry
{
    UINT Id;
    CString Path;
};

// The application menu in its order. An item with sub-items becomes a sub-menu that
// holds the item's own command first, as a sub-menu entry cannot send one itself; the
// recent projects are a sub-menu, or a greyed item while the list is empty.
void BuildApplicationMenu(CMenu& menu, const RibbonModel& model, const std::vector<RecentFileEntry>& recentFiles);
// A button's drop-down: its sub-items, or the pane-arrangement menu.
void BuildDropDownMenu(CMenu& menu, const RibbonElement& element);
