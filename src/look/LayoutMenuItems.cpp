/*
 * Searches menus for a command and adds the layout commands to them. InsertLayoutMenuItems first
 * looks for 6090, so that a second call on the same menu changes nothing, then lets
 * LayoutItemsTarget choose the menu and puts its items at the top. BuildToolbarContextMenu appends
 * its own short list instead. The labels are taken in the language set at the time of the call and
 * do not follow a later change.
 */
#include "look/LayoutMenuItems.h"

#include "look/LanguageText.h"
#include "platform/Menu.h"

namespace
{
constexpr UINT LightDesignCommand = 6036;
constexpr UINT OptionsCommand = 6002;

// The menu that receives the items, or null.
CMenu* LayoutItemsTarget(CMenu& menu)
{
    // Item order decides: a popup at position 0 that holds 6036 wins over a 6036 lying directly at
    // position 3.
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        if (menu.GetMenuItemID(i) == LightDesignCommand)
            return &menu;
        if (const CMenu* pPopup = menu.GetSubMenu(i))
            if (CMenu* pFound = FindMenuWithCommand(*pPopup, LightDesignCommand))
                return pFound;
    }
    return FindMenuWithCommand(menu, OptionsCommand);
}
} // namespace

CMenu* FindMenuWithCommand(const CMenu& menu, UINT nId)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        if (CMenu* pPopup = menu.GetSubMenu(i))
        {
            if (CMenu* pFound = FindMenuWithCommand(*pPopup, nId))
                return pFound;
            // An entry that opens a submenu is judged by its contents alone; its own id is not
            // compared.
            continue;
        }
        // Id 0 matches nothing, so a search for it cannot end at a separator.
        if (menu.GetMenuItemID(i) == nId && nId != 0)
            return const_cast<CMenu*>(&menu);
    }
    return nullptr;
}

bool HasLayoutMenuItems(const CMenu& menu)
{
    return FindMenuWithCommand(menu, LayoutClassicCommand) != nullptr;
}

void InsertLayoutMenuItems(CMenu& menu)
{
    // A negative count is taken to mean that there is no menu to insert into, unlike an empty one,
    // which counts 0.
    if (menu.GetMenuItemCount() < 0 || HasLayoutMenuItems(menu))
        return;
    CMenu* pTarget = LayoutItemsTarget(menu);
    if (pTarget == nullptr)
        return;
    // Each at the top, so they end up in the reverse order of these calls.
    pTarget->InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
    pTarget->InsertMenu(0, MF_BYPOSITION | MF_STRING, CustomizeToolbarsCommand,
                        PickLanguageText(L"&Symbolleisten anpassen...", L"&Customize Toolbars...",
                                         L"&Personnaliser les barres..."));
    pTarget->InsertMenu(0, MF_BYPOSITION | MF_STRING, LayoutClassicCommand,
                        PickLanguageText(L"Layout: &Menü und Symbolleisten", L"Layout: &Menu and Toolbars",
                                         L"Disposition : &Menu et barres"));
    pTarget->InsertMenu(0, MF_BYPOSITION | MF_STRING, LayoutRibbonCommand,
                        PickLanguageText(L"Layout: &Ribbon", L"Layout: &Ribbon", L"Disposition : &Ruban"));
}

void BuildToolbarContextMenu(CMenu& menu)
{
    if (menu.GetMenuItemCount() < 0)
        menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, CustomizeToolbarsCommand,
                    PickLanguageText(L"Symbolleisten anpassen...", L"Customize Toolbars...",
                                     L"Personnaliser les barres..."));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(
        MF_STRING, LayoutRibbonCommand,
        PickLanguageText(L"Zum Ribbon-Layout wechseln", L"Switch to Ribbon Layout", L"Passer au ruban"));
}
