#pragma once
// A pane's context menu shown over one of its windows: the first submenu of a menu
// resource, as the toolkit's popup, until the user picks an item or closes it.

#include "platform/WinTypes.h"

#include <wx/gdicmn.h>

class CMenu;
class wxWindow;

// The first submenu of the loaded menu at the point in the window's client coordinates,
// by default at the mouse pointer; nothing when the menu has no submenu.
void PopUpFirstSubMenu(wxWindow& window, const CMenu& menu, const wxPoint& at = wxDefaultPosition);
// Loads the menu resource and pops its first submenu up at the mouse pointer; nothing
// without the resource.
void PopUpMenuResource(wxWindow& window, UINT nMenuId);
