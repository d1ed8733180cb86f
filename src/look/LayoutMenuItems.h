#pragma once
// The layout commands in menus: the three items a classic menu gets when it lacks them
// (a menu a language module brings), and the context menu of a classic tool bar. Both
// are headless menus, turned into the toolkit's only where they are shown.

#include "platform/WinTypes.h"

class CMenu;

// Ribbon, menu and tool bars, the other of the two, customise the tool bars.
inline constexpr UINT LayoutRibbonCommand = 6079;
inline constexpr UINT LayoutClassicCommand = 6090;
inline constexpr UINT ToggleLayoutCommand = 6091;
inline constexpr UINT CustomizeToolbarsCommand = 6092;

// The menu, or the submenu at any depth, that holds the command itself, searched depth
// first in item order; null when none does.
CMenu* FindMenuWithCommand(const CMenu& menu, UINT nId);
// Whether the menu or a submenu holds 6090.
bool HasLayoutMenuItems(const CMenu& menu);
// Nothing when the menu has the items already. Else into the menu that leads to the light
// design (6036): the top-level menu when one of its items is 6036 itself, else the submenu
// of the first top-level item under which 6036 lies; failing that the menu that holds the
// options (6002); failing that nothing. At its top: 6079, 6090, 6092 and a separator, in
// the user-interface language.
void InsertLayoutMenuItems(CMenu& menu);

// The context menu of a classic tool bar: 6092, a separator and 6079.
void BuildToolbarContextMenu(CMenu& menu);
