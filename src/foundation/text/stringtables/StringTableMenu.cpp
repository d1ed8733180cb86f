/*
 * Builds a popup from string-table entries, fills it completely and then appends it to the menu;
 * an id without an entry gives empty text.
 */
#include "foundation/text/stringtables/StringTableMenu.h"

#include "foundation/text/stringtables/StringTable.h"
#include "platform/Menu.h"

void AppendStringTablePopup(CMenu& menu, UINT nTitleId, std::initializer_list<UINT> commandIds)
{
    CMenu popup;
    popup.CreatePopupMenu();
    for (UINT nId : commandIds)
        popup.AppendMenu(MF_STRING, nId, LoadResString(nId));
    menu.AppendMenu(popup, LoadResString(nTitleId));
}
