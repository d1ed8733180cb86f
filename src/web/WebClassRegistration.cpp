/*
 * Enters the web classes into the class list and builds each record's context menu from the
 * commands the record itself reports. RegisterMenuOf makes a temporary record, MenuOf pairs its
 * command ids with captions, and PopupMenu turns the pairs into a builder registered under the
 * class's menu id.
 */
#include "web/WebClassRegistration.h"

#include "platform/Menu.h"
#include "platform/MenuResources.h"
#include "web/PasswordValues.h"
#include "web/SessionServer.h"
#include "web/WebSession.h"
#include "web/WebSessions.h"
#include "web/WebUser.h"
#include "web/WebUsers.h"

#include <utility>
#include <vector>

namespace
{
using MenuItems = std::vector<std::pair<UINT, const wchar_t*>>;

// A menu resource of one popup "&Popupmenü" with the items in order.
MenuResourceBuilder PopupMenu(MenuItems items)
{
    // The items are captured by value so that the builder can outlive this call; the captions are
    // string literals, so their pointers stay valid.
    return [items](CMenu& menu)
    {
        CMenu popup;
        popup.CreatePopupMenu();
        for (const auto& [id, text] : items)
            popup.AppendMenu(MF_STRING, id, text);
        menu.AppendMenu(popup, L"&Popupmenü");
    };
}

// Kopieren, Löschen, Einfügen, then the class's new-record commands.
MenuItems MenuOf(const CWebRecord& record, std::vector<const wchar_t*> newTexts)
{
    const WebRecordCommands commands = record.GetCommands();
    MenuItems items = {{commands.copy, L"Kopieren"}, {commands.remove, L"Löschen"}, {commands.paste, L"Einfügen"}};
    // Texts and ids meet by index. newChildren has two places, so a third text would make at()
    // throw std::out_of_range.
    for (size_t i = 0; i < newTexts.size(); ++i)
        items.emplace_back(commands.newChildren.at(i), newTexts[i]);
    return items;
}

template <class T> void RegisterMenuOf(std::vector<const wchar_t*> newTexts)
{
    const T record;
    RegisterMenuResource(T::Constants().contextMenu, PopupMenu(MenuOf(record, std::move(newTexts))));
}
} // namespace

void EnsureWebClassesRegistered()
{
    EnsureClassesRegistered({RUNTIME_CLASS(CSessionServer), RUNTIME_CLASS(CWebUsers), RUNTIME_CLASS(CWebUser),
                             RUNTIME_CLASS(CWebSessions), RUNTIME_CLASS(CWebSession), RUNTIME_CLASS(CPassworteingabe),
                             RUNTIME_CLASS(CNeues_Passwort)});
    RegisterMenuOf<CSessionServer>({L"Neuer Ordner Benutzer", L"Neuer Ordner für Sessions"});
    RegisterMenuOf<CWebUsers>({L"Neuer Benutzer"});
    // No new-record texts: the menu has the three common items alone.
    RegisterMenuOf<CWebUser>({});
    RegisterMenuOf<CWebSessions>({L"Neue Session"});
    RegisterMenuOf<CWebSession>({});
}
