/*
 * Builds the calendar's two context menus in different ways. The entry menu is registered as a
 * resource, then loaded and extended with the clicked entry's project; the day menu is a plain
 * list of items computed from the view's mode.
 */
#include "calendar/CalendarContextMenus.h"

#include "calendar/CalendarDates.h"
#include "calendar/CalendarInputTables.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/Menu.h"
#include "platform/MenuResources.h"

void RegisterCalendarMenus()
{
    RegisterMenuResource(CalendarEntryMenuId,
                         [](CMenu& menu)
                         {
                             // The texts are looked up when this builder runs, not at
                             // registration.
                             CMenu popup;
                             popup.CreatePopupMenu();
                             popup.AppendMenu(MF_STRING, ID_KALENDER_GEHE_ZU,
                                              LoadResString(ID_KALENDER_GEHE_ZU));
                             menu.AppendMenu(popup, LoadResString(CalendarEntryMenuId));
                         });
}

// The returned popup belongs to holder, which must therefore stay alive while the menu is shown.
// Null means the menu could not be loaded or has no popup.
CMenu* MakeEntryContextMenu(CMenu& holder, const CString& project)
{
    if (!holder.LoadMenu(CalendarEntryMenuId))
        return nullptr;
    CMenu* pPopup = holder.GetSubMenu(0);
    // An entry without a project gets the basic menu, with neither separator nor project commands.
    if (pPopup == nullptr || project.IsEmpty())
        return pPopup;
    // For a project Alpha the German texts read: Nur Projekt "Alpha" anzeigen, and: Projekt
    // "Alpha" ausblenden.
    const CString quoted = L"\"" + project + L"\"";
    pPopup->AppendMenu(MF_SEPARATOR);
    pPopup->AppendMenu(MF_STRING, CalendarCommandOnlyContextProject,
                       LangText(L"Nur Projekt " + quoted + L" anzeigen", L"Only project " + quoted));
    pPopup->AppendMenu(MF_STRING, CalendarCommandHideContextProject,
                       LangText(L"Projekt " + quoted + L" ausblenden", L"Hide project " + quoted));
    return pPopup;
}

// The day view offers just the date command, since it need not open itself. The list gives five
// items, counting the empty one; other modes give two.
std::vector<CalendarDayMenuItem> DayContextMenuItems(int mode, bool compact)
{
    std::vector<CalendarDayMenuItem> items;
    if (mode != CalendarDayMode)
        items.push_back({ID_KALENDER_TAGESANSICHT, LangText(L"Tagesansicht öffnen", L"Open day view")});
    items.push_back({ID_KALENDER_DATUM_UEBERNEHMEN, LangText(L"Datum übernehmen", L"Use this date")});
    if (mode == CalendarListMode)
    {
        items.push_back({});
        // The current compact state travels with the item, so the menu can reflect it.
        items.push_back(
            {CalendarCommandToggleCompact, LangText(L"Kompakte Liste", L"Compact list"), true, compact});
        items.push_back(
            {CalendarCommandProjectMenu, LangText(L"Projekte ein-/ausblenden...", L"Show/hide projects...")});
    }
    return items;
}
