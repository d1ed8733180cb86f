/*
 * Wraps a wxMenu behind calls with Win32 flags and return values. m_bOwned tells whether this
 * object has to delete m_pMenu: created and loaded menus are owned, while those behind GetSubMenu
 * belong to their parent menu. Wrappers for submenus are cached in m_SubMenus and must go before
 * the menus they point to. FindItem looks items up by position or id, except that DeleteMenu
 * searches by id itself to learn which menu holds the item.
 */
#include "platform/wx/Menu.h"

#include "platform/wx/MenuResources.h"

#include <wx/menu.h>

CMenu::~CMenu()
{
    DestroyMenu();
}

BOOL CMenu::CreateMenu()
{
    // A menu already held is not replaced; DestroyMenu or Detach has to come first.
    if (m_pMenu)
        return FALSE;
    m_pMenu = new wxMenu; // owned; deleted by DestroyMenu
    m_bOwned = true;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu()
{
    return CreateMenu();
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    if (m_pMenu || !CreateMenu())
        return FALSE;
    if (BuildMenuResource(nIDResource, *this))
        return TRUE;
    // Drops whatever a failed build has added, so the object is empty and can be loaded again.
    DestroyMenu();
    return FALSE;
}

BOOL CMenu::DestroyMenu()
{
    // Pointers handed out by GetSubMenu become invalid here.
    m_SubMenus.clear();
    if (m_pMenu == nullptr)
        return FALSE;
    if (m_bOwned)
        delete m_pMenu;
    m_pMenu = nullptr;
    m_bOwned = false;
    return TRUE;
}

// Gives up the menu without deleting it; for an owned menu the caller must now delete it or pass
// it on.
wxMenu* CMenu::Detach()
{
    m_SubMenus.clear();
    wxMenu* pMenu = m_pMenu;
    m_pMenu = nullptr;
    m_bOwned = false;
    return pMenu;
}

int CMenu::GetMenuItemCount() const
{
    return m_pMenu ? static_cast<int>(m_pMenu->GetMenuItemCount()) : -1;
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    // A negative position turns into a huge unsigned one, which FindItem refuses as out of range.
    const wxMenuItem* pItem = FindItem(static_cast<UINT>(nPos), MF_BYPOSITION);
    // As in Win32, a submenu or a missing item answers -1 and a separator 0.
    if (pItem == nullptr || pItem->GetSubMenu())
        return static_cast<UINT>(-1);
    return pItem->IsSeparator() ? 0 : static_cast<UINT>(pItem->GetId());
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    const wxMenuItem* pItem = FindItem(static_cast<UINT>(nPos), MF_BYPOSITION);
    wxMenu* pSubMenu = pItem ? pItem->GetSubMenu() : nullptr;
    if (pSubMenu == nullptr)
        return nullptr;
    // The first request creates an empty slot that is filled below; later ones return the same
    // wrapper. It belongs to this object, so callers must not delete it.
    std::unique_ptr<CMenu>& pWrapper = m_SubMenus[pSubMenu];
    if (!pWrapper)
    {
        pWrapper = std::make_unique<CMenu>();
        pWrapper->m_pMenu = pSubMenu;
    }
    return pWrapper.get();
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    const wxMenuItem* pItem = FindItem(nIDItem, nFlags);
    // The label comes with its mnemonic and accelerator text; a missing item gives an empty string
    // and length 0.
    rString = pItem ? CString(pItem->GetItemLabel().wc_str()) : CString();
    return rString.GetLength();
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    // Popups are refused here because they need the overload that takes a CMenu and moves its
    // ownership.
    if (m_pMenu == nullptr || (nFlags & MF_POPUP))
        return FALSE;
    if (nFlags & MF_SEPARATOR)
    {
        m_pMenu->AppendSeparator();
        return TRUE;
    }
    wxMenuItem* pItem =
        m_pMenu->Append(static_cast<int>(nIDNewItem), wxString(lpszNewItem ? lpszNewItem : L""));
    if (nFlags & (MF_GRAYED | MF_DISABLED))
        pItem->Enable(false);
    return TRUE;
}

BOOL CMenu::AppendMenu(CMenu& popup, LPCTSTR lpszNewItem)
{
    if (m_pMenu == nullptr || popup.m_pMenu == nullptr || &popup == this)
        return FALSE;
    // A popup handed out by GetSubMenu already belongs to its menu; only an owned one moves.
    if (!popup.m_bOwned)
        return FALSE;
    // Detach empties the popup object first, so its destructor can't delete the menu that now
    // belongs to this one.
    m_pMenu->AppendSubMenu(popup.Detach(), wxString(lpszNewItem ? lpszNewItem : L""));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    if (m_pMenu == nullptr)
        return FALSE;
    // Stays this menu for a lookup by position. A lookup by id also searches submenus and sets it
    // to the menu that holds the item, on which Destroy must be called.
    wxMenu* pOwner = m_pMenu;
    wxMenuItem* pItem = nullptr;
    if (nFlags & MF_BYPOSITION)
        pItem = FindItem(nPosition, nFlags);
    else
        pItem = m_pMenu->FindItem(static_cast<int>(nPosition), &pOwner);
    if (pItem == nullptr || pOwner == nullptr)
        return FALSE;
    // Must precede Destroy, which deletes the submenu along with its item and would leave the
    // cached wrapper pointing to it.
    if (pItem->GetSubMenu())
        ForgetSubMenu(pItem->GetSubMenu());
    return pOwner->Destroy(pItem) ? TRUE : FALSE;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    // nEnable carries both the lookup flag and the new state.
    wxMenuItem* pItem = FindItem(nIDEnableItem, nEnable);
    if (pItem == nullptr)
        return static_cast<UINT>(-1);
    const UINT previous = pItem->IsEnabled() ? MF_ENABLED : MF_GRAYED;
    pItem->Enable((nEnable & (MF_GRAYED | MF_DISABLED)) == 0);
    return previous;
}

wxMenuItem* CMenu::FindItem(UINT nItem, UINT nFlags) const
{
    if (m_pMenu == nullptr)
        return nullptr;
    // The range is checked first because FindItemByPosition expects a valid position.
    if (nFlags & MF_BYPOSITION)
        return nItem < m_pMenu->GetMenuItemCount() ? m_pMenu->FindItemByPosition(nItem) : nullptr;
    return m_pMenu->FindItem(static_cast<int>(nItem));
}

void CMenu::ForgetSubMenu(const wxMenu* pSubMenu) const
{
    // Does nothing when no wrapper was ever requested for the submenu.
    m_SubMenus.erase(pSubMenu);
}
