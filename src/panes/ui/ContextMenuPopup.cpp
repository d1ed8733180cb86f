/*
 * Turns the first submenu of a menu into a toolkit menu and shows it over a window.
 */
#include "panes/ui/ContextMenuPopup.h"

#include "platform/Menu.h"
#include "platform/wx/WxMenu.h"

#include <wx/menu.h>
#include <wx/window.h>

void PopUpFirstSubMenu(wxWindow& window, const CMenu& menu, const wxPoint& at)
{
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == nullptr)
        return;
    // Owned here, so the menu lives until PopupMenu returns, which is after it has closed.
    std::unique_ptr<wxMenu> pShown = MakeWxMenu(*pPopup);
    window.PopupMenu(pShown.get(), at);
}

void PopUpMenuResource(wxWindow& window, UINT nMenuId)
{
    CMenu menu;
    if (!menu.LoadMenu(nMenuId))
        return;
    PopUpFirstSubMenu(window, menu);
}
