/*
 * Keeps one menu object for each listed id in a function-local map: the start fills the empty
 * ones, and preparing a menu for display discards its content and loads it anew, so changes from
 * an earlier showing do not pile up.
 */
#include "shell/SharedContextMenus.h"

#include "platform/MenuCleanup.h"

#include <array>
#include <map>

namespace
{
constexpr std::array<UINT, 18> MenuIds{10559, 10117, 10107, 10106, 10090, 10436, 10423, 10411, 10403,
                                       1685,  10545, 10538, 10525, 10515, 10502, 10492, 10480, 10474};

std::map<UINT, CMenu>& Menus()
{
    static std::map<UINT, CMenu> menus;
    return menus;
}
} // namespace

std::span<const UINT> SharedContextMenuIds()
{
    return MenuIds;
}

CMenu* GetSharedContextMenu(UINT nMenuId)
{
    // The id is checked against the list before the map is touched, since operator[] would create
    // an entry for a foreign id.
    for (UINT id : MenuIds)
        if (id == nMenuId)
            return &Menus()[nMenuId];
    return nullptr;
}

CMenu* PrepareSharedContextMenu(UINT nMenuId, std::span<const UINT> enabledCommands)
{
    CMenu* pMenu = GetSharedContextMenu(nMenuId);
    if (pMenu == nullptr)
        return nullptr;
    pMenu->DestroyMenu();
    if (!pMenu->LoadMenu(nMenuId))
        return nullptr;
    for (UINT id = 13100; id <= 13119; ++id)
        pMenu->DeleteMenu(id, MF_BYCOMMAND);
    for (UINT id = 13200; id <= 13219; ++id)
        pMenu->DeleteMenu(id, MF_BYCOMMAND);
    for (UINT id : enabledCommands)
        pMenu->EnableMenuItem(id, MF_BYCOMMAND | MF_ENABLED);
    RemoveEmptyMenuItems(pMenu);
    return pMenu;
}

void LoadSharedContextMenus()
{
    for (UINT id : MenuIds)
    {
        CMenu& menu = Menus()[id];
        // A negative count marks an object without a menu, so a repeated call loads nothing twice.
        if (menu.GetMenuItemCount() < 0)
            menu.LoadMenu(id);
    }
}
