#include "platform/wx/WxMenu.h"

#include "platform/Menu.h"

#include <wx/menu.h>

namespace
{
void AppendItems(const CMenu& menu, wxMenu& target)
{
    for (int nPos = 0; nPos < menu.GetMenuItemCount(); ++nPos)
    {
        CString text;
        menu.GetMenuString(static_cast<UINT>(nPos), text, MF_BYPOSITION);
        const wxString label(text.GetString(), static_cast<size_t>(text.GetLength()));
        if (const CMenu* pSubMenu = menu.GetSubMenu(nPos))
        {
            target.AppendSubMenu(MakeWxMenu(*pSubMenu).release(), label); // owned by target
            continue;
        }
        const UINT state = menu.GetMenuState(static_cast<UINT>(nPos), MF_BYPOSITION);
        if (state & MF_SEPARATOR)
        {
            target.AppendSeparator();
            continue;
        }
        wxMenuItem* pItem = target.Append(static_cast<int>(menu.GetMenuItemID(nPos)), label);
        if (state & (MF_GRAYED | MF_DISABLED))
            pItem->Enable(false);
    }
}
} // namespace

std::unique_ptr<wxMenu> MakeWxMenu(const CMenu& menu)
{
    auto pMenu = std::make_unique<wxMenu>();
    AppendItems(menu, *pMenu);
    return pMenu;
}
