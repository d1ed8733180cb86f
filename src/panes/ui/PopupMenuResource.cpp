/*
 * Builds a popup from a table of ids and texts and appends it to a menu.
 */
#include "panes/ui/PopupMenuResource.h"

#include "platform/Menu.h"

void AppendPopupMenu(CMenu& menu, const wchar_t* pTitle, std::initializer_list<PopupMenuItem> items)
{
    CMenu popup;
    popup.CreatePopupMenu();
    for (const PopupMenuItem& item : items)
        popup.AppendMenu(MF_STRING, item.nId, item.pText);
    menu.AppendMenu(popup, pTitle);
}
