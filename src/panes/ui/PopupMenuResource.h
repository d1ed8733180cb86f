#pragma once
// The panes' menu resources as tables: one popup with a string item a row, appended to
// the menu under its title, the way a loaded resource holds its first submenu.

#include <initializer_list>

class CMenu;

struct PopupMenuItem
{
    int nId;
    const wchar_t* pText;
};

void AppendPopupMenu(CMenu& menu, const wchar_t* pTitle, std::initializer_list<PopupMenuItem> items);
