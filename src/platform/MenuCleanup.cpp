/*
 * Walks a menu once from the front, deleting as it goes, and takes an item without text and
 * submenu for a separator.
 */
#include "platform/MenuCleanup.h"

#include "platform/Menu.h"

void RemoveEmptyMenuItems(CMenu* pMenu)
{
    if (pMenu == nullptr || pMenu->GetMenuItemCount() < 0)
        return;
    bool separatorSeen = false;
    for (int nPos = 0; nPos < pMenu->GetMenuItemCount(); ++nPos)
    {
        if (CMenu* pSubMenu = pMenu->GetSubMenu(nPos))
        {
            RemoveEmptyMenuItems(pSubMenu);
            // Stepping back cancels the loop's increment, so the item that slid into this place is
            // examined next. A removed submenu leaves separatorSeen as it was, so separators on
            // both sides of it shrink to one.
            if (pSubMenu->GetMenuItemCount() == 0)
                pMenu->DeleteMenu(static_cast<UINT>(nPos--), MF_BYPOSITION);
            else
                separatorSeen = false;
            continue;
        }
        CString text;
        pMenu->GetMenuString(static_cast<UINT>(nPos), text, MF_BYPOSITION);
        if (!text.IsEmpty())
            separatorSeen = false;
        else if (nPos == 0 || separatorSeen)
            pMenu->DeleteMenu(static_cast<UINT>(nPos--), MF_BYPOSITION);
        else
            separatorSeen = true;
    }
    const int nCount = pMenu->GetMenuItemCount();
    // The loop leaves at most one separator at the end, so a single deletion is enough.
    if (nCount > 0 && pMenu->GetSubMenu(nCount - 1) == nullptr)
    {
        CString text;
        pMenu->GetMenuString(static_cast<UINT>(nCount - 1), text, MF_BYPOSITION);
        if (text.IsEmpty())
            pMenu->DeleteMenu(static_cast<UINT>(nCount - 1), MF_BYPOSITION);
    }
}
