#include "shell/SharedContextMenus.h"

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
    for (UINT id : MenuIds)
        if (id == nMenuId)
            return &Menus()[nMenuId];
    return nullptr;
}

void LoadSharedContextMenus()
{
    for (UINT id : MenuIds)
    {
        CMenu& menu = Menus()[id];
        if (menu.GetMenuItemCount() < 0)
            menu.LoadMenu(id);
    }
}
