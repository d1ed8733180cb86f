#pragma once
// Menus held in memory as the look tests compare them: one line per item.

#include "foundation/text/encodings/Utf8Codec.h"
#include "platform/Menu.h"

#include <string>
#include <vector>

// Its id (or "sep", "popup") and its text; a sub-menu's items indented.
inline std::vector<std::string> Describe(const CMenu& menu, const std::string& indent = "")
{
    std::vector<std::string> lines;
    for (int nPos = 0; nPos < menu.GetMenuItemCount(); ++nPos)
    {
        CString text;
        menu.GetMenuString(static_cast<UINT>(nPos), text, MF_BYPOSITION);
        const UINT state = menu.GetMenuState(static_cast<UINT>(nPos), MF_BYPOSITION);
        std::string line = indent;
        if (const CMenu* pSub = menu.GetSubMenu(nPos))
        {
            lines.push_back(line + "popup " + EncodeUtf8(text.GetString()));
            for (const std::string& subLine : Describe(*pSub, indent + "  "))
                lines.push_back(subLine);
            continue;
        }
        if (state & MF_SEPARATOR)
        {
            lines.push_back(line + "sep");
            continue;
        }
        line += std::to_string(menu.GetMenuItemID(nPos)) + " " + EncodeUtf8(text.GetString());
        if (state & MF_GRAYED)
            line += " (greyed)";
        lines.push_back(line);
    }
    return lines;
}
