/*
 * Builds a wxMenu tree from a CMenu tree, item by item in the same order, with MakeWxMenu and
 * AppendItems calling each other for submenus. Each text goes through ToolkitMenuText first, which
 * rewrites only the key behind the tab. The caller owns the top menu, and each submenu belongs to
 * the menu it was appended to.
 */
#include "platform/wx/WxMenu.h"

#include "platform/Menu.h"

#include <wx/menu.h>

namespace
{
// The key's modifier words as the program writes them, and the toolkit's names for them.
struct ModifierWord
{
    const wchar_t* Written;
    const wchar_t* Toolkit;
};
constexpr ModifierWord ModifierWords[] = {{L"STRG", L"Ctrl"}, {L"UMSCHALT", L"Shift"}, {L"ALT", L"Alt"}};

// Drops the blanks, splits the key at its plus signs and replaces the modifier words whatever
// their case: "strg + umschalt + F5" gives "Ctrl+Shift+F5". Parts not in the table stay as
// written.
CString ToolkitKey(CString key)
{
    key.Remove(L' ');
    CString result;
    int start = 0;
    while (start <= key.GetLength())
    {
        // In "strg++" the plus at index 4 separates, while the one at index 5 is the last
        // character and so becomes the key, which gives "Ctrl++".
        int end = key.Find(L'+', start);
        // A "+" as the key itself stands last.
        if (end < 0 || end == key.GetLength() - 1)
            end = key.GetLength();
        CString part = key.Mid(start, end - start);
        CString upper = part;
        upper.MakeUpper();
        for (const ModifierWord& word : ModifierWords)
            if (upper == word.Written)
                part = word.Toolkit;
        if (!result.IsEmpty())
            result += L"+";
        result += part;
        start = end + 1;
    }
    return result;
}

void AppendItems(const CMenu& menu, wxMenu& target, const MenuItemCheckable& checkable)
{
    for (int nPos = 0; nPos < menu.GetMenuItemCount(); ++nPos)
    {
        CString text;
        menu.GetMenuString(static_cast<UINT>(nPos), text, MF_BYPOSITION);
        text = ToolkitMenuText(text);
        const wxString label(text.GetString(), static_cast<size_t>(text.GetLength()));
        if (const CMenu* pSubMenu = menu.GetSubMenu(nPos))
        {
            target.AppendSubMenu(MakeWxMenu(*pSubMenu, checkable).release(), label); // owned by target
            continue;
        }
        const UINT state = menu.GetMenuState(static_cast<UINT>(nPos), MF_BYPOSITION);
        if (state & MF_SEPARATOR)
        {
            target.AppendSeparator();
            continue;
        }
        const UINT nId = menu.GetMenuItemID(nPos);
        // The function is tested first because calling an empty std::function throws; without one,
        // items are created as normal items.
        const bool bCheckable = checkable && checkable(nId);
        wxMenuItem* pItem =
            target.Append(static_cast<int>(nId), label, wxEmptyString, bCheckable ? wxITEM_CHECK : wxITEM_NORMAL);
        if (state & (MF_GRAYED | MF_DISABLED))
            pItem->Enable(false);
    }
}
} // namespace

std::unique_ptr<wxMenu> MakeWxMenu(const CMenu& menu, const MenuItemCheckable& checkable)
{
    auto pMenu = std::make_unique<wxMenu>();
    AppendItems(menu, *pMenu, checkable);
    return pMenu;
}

CString ToolkitMenuText(const CString& text)
{
    const int tab = text.Find(L'\t');
    if (tab < 0)
        return text;
    return text.Left(tab + 1) + ToolkitKey(text.Mid(tab + 1));
}
