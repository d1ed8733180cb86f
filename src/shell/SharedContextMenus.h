#pragma once
// The 18 program-wide context menus of the report, form-layout, export and import
// records, one menu object per record class, filled at start from the menu resources
// their subsystems register. A menu nobody registered stays empty; each record loads
// its menu again before it shows it.

#include "platform/Menu.h"

#include <span>

// The menu ids in the order the start loads them.
std::span<const UINT> SharedContextMenuIds();
// The menu object of the id; null for an id that is none of the 18.
CMenu* GetSharedContextMenu(UINT nMenuId);
// The menu object of the id with its menu loaded into it anew, as a record shows it: the
// items 13100 to 13119 and 13200 to 13219 removed, the commands enabled, then
// RemoveEmptyMenuItems. Null for an id that is none of the 18 or whose menu nobody registered.
CMenu* PrepareSharedContextMenu(UINT nMenuId, std::span<const UINT> enabledCommands);
// Loads each menu into its object when the object holds none yet.
void LoadSharedContextMenus();
