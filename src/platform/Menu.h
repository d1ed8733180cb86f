#pragma once
// A menu held in memory, with the framework's operations by position or by command.
// Core records build, enable and trim their context menus with it without a display;
// the window side turns it into a toolkit menu only when a view shows it. A menu made
// or loaded here is owned and destroyed with the object; the submenus that GetSubMenu
// hands out belong to their parent menu.

#include "platform/CString.h"

#include <memory>
#include <vector>

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

class CMenu
{
public:
    CMenu() = default;
    ~CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // FALSE when the object holds a menu already.
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // The menu resource of that id (MenuResources.h); FALSE when there is none or the
    // object holds a menu already.
    BOOL LoadMenu(UINT nIDResource);
    // FALSE when there was no menu.
    BOOL DestroyMenu();

    // -1 without a menu.
    int GetMenuItemCount() const;
    // The command id; 0 for a separator, (UINT)-1 for a submenu or a missing item.
    UINT GetMenuItemID(int nPos) const;
    // Null when the item has no submenu.
    CMenu* GetSubMenu(int nPos) const;
    // The item's text with its "&" and accelerator; 0 and the empty text when there is
    // no such item.
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    // MF_SEPARATOR, MF_POPUP and MF_GRAYED as they apply; (UINT)-1 when there is no item.
    UINT GetMenuState(UINT nID, UINT nFlags) const;

    // MF_STRING or MF_SEPARATOR, with MF_GRAYED or MF_DISABLED for a disabled item.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    // Appends the popup's menu as a submenu; the popup object gives it up to this menu.
    BOOL AppendMenu(CMenu& popup, LPCTSTR lpszNewItem);
    // A string or separator item (flags as AppendMenu) before the item at nPosition with
    // MF_BYPOSITION, else before the item of that command, submenus searched too. A
    // position at or past the end appends; FALSE for a command no menu holds.
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    // Destroys the item and its submenu; by command the submenus are searched too.
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    // The previous state (MF_ENABLED or MF_GRAYED), or (UINT)-1 when there is no item.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);

private:
    struct Item
    {
        UINT flags = MF_STRING;
        UINT id = 0;
        CString text;
        std::unique_ptr<CMenu> pSubMenu;
    };

    static Item MakeItem(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem);
    // The item and the menu that holds it; by command the submenus are searched, depth first.
    Item* FindItem(UINT nItem, UINT nFlags, CMenu** ppOwner = nullptr) const;

    bool m_bCreated = false;
    // A submenu belongs to the item that holds it and never moves into another menu.
    bool m_bSubMenu = false;
    std::vector<Item> m_items;
};
