/*
 * Stores a menu as a tree: each menu has a vector of items, and an item may own a further menu.
 * FindItem does the lookups, taking a position within this menu alone or a command id anywhere in
 * the tree, and reports which menu holds the item so that callers change the right vector. Item
 * pointers hold only until that vector changes. A separate created flag tells an empty menu from
 * no menu.
 */
#include "platform/Menu.h"

#include "platform/MenuResources.h"

#include <algorithm>

BOOL CMenu::CreateMenu()
{
    if (m_bCreated)
        return FALSE;
    m_bCreated = true;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu()
{
    return CreateMenu();
}

// Creates the menu first because the builder needs one to fill. If no resource has the id, the
// menu is destroyed again and the object can be reused; a menu held beforehand is left untouched.
BOOL CMenu::LoadMenu(UINT nIDResource)
{
    if (m_bCreated || !CreateMenu())
        return FALSE;
    if (BuildMenuResource(nIDResource, *this))
        return TRUE;
    DestroyMenu();
    return FALSE;
}

BOOL CMenu::DestroyMenu()
{
    if (!m_bCreated)
        return FALSE;
    // Clearing the items destroys their submenus too, so pointers obtained from GetSubMenu end
    // here.
    m_items.clear();
    m_bCreated = false;
    return TRUE;
}

int CMenu::GetMenuItemCount() const
{
    return m_bCreated ? static_cast<int>(m_items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    // A negative position becomes a huge unsigned value and fails FindItem's range check.
    const Item* pItem = FindItem(static_cast<UINT>(nPos), MF_BYPOSITION);
    if (pItem == nullptr || pItem->pSubMenu)
        return static_cast<UINT>(-1);
    return (pItem->flags & MF_SEPARATOR) ? 0 : pItem->id;
}

// The pointer survives insertions and deletions of other items, since the vector moves only the
// owning pointer and not the submenu itself.
CMenu* CMenu::GetSubMenu(int nPos) const
{
    const Item* pItem = FindItem(static_cast<UINT>(nPos), MF_BYPOSITION);
    return pItem ? pItem->pSubMenu.get() : nullptr;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    const Item* pItem = FindItem(nIDItem, nFlags);
    rString = pItem ? pItem->text : CString();
    return rString.GetLength();
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    const Item* pItem = FindItem(nID, nFlags);
    if (pItem == nullptr)
        return static_cast<UINT>(-1);
    // MF_POPUP is not stored but derived from the submenu: a greyed submenu item yields 0x11.
    return pItem->flags | (pItem->pSubMenu ? MF_POPUP : 0);
}

// A separator keeps neither id, text nor disabled state. Its empty text is what
// RemoveEmptyMenuItems recognises it by.
CMenu::Item CMenu::MakeItem(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    Item item;
    if (nFlags & MF_SEPARATOR)
        item.flags = MF_SEPARATOR;
    else
    {
        // Both disabled forms show the same way; the item remembers one.
        item.flags = (nFlags & (MF_GRAYED | MF_DISABLED)) ? MF_GRAYED : MF_ENABLED;
        item.id = static_cast<UINT>(nIDNewItem);
        item.text = lpszNewItem ? lpszNewItem : L"";
    }
    return item;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if (!m_bCreated || (nFlags & MF_POPUP))
        return FALSE;
    m_items.push_back(MakeItem(nFlags, nIDNewItem, lpszNewItem));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if (!m_bCreated || (nFlags & MF_POPUP))
        return FALSE;
    Item item = MakeItem(nFlags, nIDNewItem, lpszNewItem);
    if (nFlags & MF_BYPOSITION)
    {
        // In a menu of 3 items, position 10 is cut to 3, which appends.
        const size_t at = std::min(static_cast<size_t>(nPosition), m_items.size());
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
        return TRUE;
    }
    CMenu* pOwner = nullptr;
    const Item* pBefore = FindItem(nPosition, MF_BYCOMMAND, &pOwner);
    if (pBefore == nullptr)
        return FALSE;
    std::vector<Item>& items = pOwner->m_items;
    // The index is worked out before the insertion, which may move the items and invalidate
    // pBefore. The owner may be a submenu rather than this menu.
    items.insert(items.begin() + (pBefore - items.data()), std::move(item));
    return TRUE;
}

BOOL CMenu::AppendMenu(CMenu& popup, LPCTSTR lpszNewItem)
{
    if (!m_bCreated || !popup.m_bCreated || &popup == this)
        return FALSE;
    // A popup handed out by GetSubMenu already belongs to its menu; only an owned one moves.
    if (popup.m_bSubMenu)
        return FALSE;
    Item item;
    item.text = lpszNewItem ? lpszNewItem : L"";
    item.pSubMenu = std::make_unique<CMenu>();
    item.pSubMenu->m_bCreated = true;
    item.pSubMenu->m_bSubMenu = true;
    // The items move into a new menu object owned by the item, nested submenus included, so the
    // caller's popup object may go away. It then holds no menu and can be created anew.
    item.pSubMenu->m_items = std::move(popup.m_items);
    popup.m_items.clear();
    popup.m_bCreated = false;
    m_items.push_back(std::move(item));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    CMenu* pOwner = nullptr;
    const Item* pItem = FindItem(nPosition, nFlags, &pOwner);
    if (pItem == nullptr)
        return FALSE;
    std::vector<Item>& items = pOwner->m_items;
    items.erase(items.begin() + (pItem - items.data()));
    return TRUE;
}

// One argument carries both the lookup mode and the new state: 0x401 greys the item at a position.
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    Item* pItem = FindItem(nIDEnableItem, nEnable);
    if (pItem == nullptr)
        return static_cast<UINT>(-1);
    const UINT previous = (pItem->flags & MF_GRAYED) ? MF_GRAYED : MF_ENABLED;
    // A separator is skipped because the assignment would overwrite its MF_SEPARATOR flag.
    if (!(pItem->flags & MF_SEPARATOR))
        pItem->flags = (nEnable & (MF_GRAYED | MF_DISABLED)) ? MF_GRAYED : MF_ENABLED;
    return previous;
}

// By command, the first match in menu order wins when ids repeat. An item with a submenu is
// searched inside but never matched itself, so it can be reached by position only. The owner is
// written only on success.
CMenu::Item* CMenu::FindItem(UINT nItem, UINT nFlags, CMenu** ppOwner) const
{
    auto* self = const_cast<CMenu*>(this);
    if (!m_bCreated)
        return nullptr;
    if (nFlags & MF_BYPOSITION)
    {
        if (nItem >= m_items.size())
            return nullptr;
        if (ppOwner)
            *ppOwner = self;
        return &self->m_items[nItem];
    }
    for (Item& item : self->m_items)
    {
        if (item.pSubMenu)
        {
            if (Item* pFound = item.pSubMenu->FindItem(nItem, nFlags, ppOwner))
                return pFound;
            continue;
        }
        // Separators have id 0 and would otherwise answer a search for command 0.
        if (!(item.flags & MF_SEPARATOR) && item.id == nItem)
        {
            if (ppOwner)
                *ppOwner = self;
            return &item;
        }
    }
    return nullptr;
}
