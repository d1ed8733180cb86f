/*
 * Returns a builder that, when called with a menu, appends one popup filled from the item list.
 */
#include "forms/DefinitionPopupMenu.h"

#include "platform/Menu.h"

MenuResourceBuilder DefinitionPopupMenu(std::vector<DefinitionMenuItem> items)
{
    // The builder holds its own copy of the items because it runs after this function has
    // returned. Only the text pointers are copied, so the texts must outlive the builder.
    return [items](CMenu& menu)
    {
        CMenu popup;
        popup.CreatePopupMenu();
        for (const DefinitionMenuItem& item : items)
        {
            if (item.text == nullptr)
                popup.AppendMenu(MF_SEPARATOR);
            else
                popup.AppendMenu(MF_STRING, item.id, item.text);
        }
        menu.AppendMenu(popup, L"&Popupmenü");
    };
}
