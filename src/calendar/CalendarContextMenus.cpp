#include "calendar/CalendarContextMenus.h"

#include "calendar/CalendarGeometryBasics.h"
#include "calendar/CalendarInputTables.h"
#include "platform/Menu.h"
#include "platform/MenuResources.h"

void RegisterCalendarMenus()
{
    RegisterMenuResource(CalendarEntryMenuId,
                         [](CMenu& menu)
                         {
                             CMenu popup;
                             popup.CreatePopupMenu();
                             popup.AppendMenu(MF_STRING, ID_KALENDER_GEHE_ZU,
                                              LoadResString(ID_KALENDER_GEHE_ZU));
                             menu.AppendMenu(popup, LoadResString(CalendarEntryMenuId));
                         });
}

CMenu* MakeEntryContextMenu(CMenu& holder, const CString& project)
{
    if (!holder.LoadMenu(CalendarEntryMenuId))
        return nullptr;
    CMenu* pPopup = holder.GetSubMenu(0);
    if (pPopup == nullptr || project.IsEmpty())
        return pPopup;
    const CString quoted = L"\"" + project + L"\"";
    pPopup->AppendMenu(MF_SEPARATOR);
    pPopup->AppendMenu(MF_STRING, ID_KALENDER_NUR_PROJEKT,
                       IsGermanLanguage() ? L"Nur Projekt " + quoted + L" anzeigen"
                                          : L"Only project " + quoted);
    pPopup->AppendMenu(MF_STRING, ID_KALENDER_PROJEKT_AUSBLENDEN,
                       IsGermanLanguage() ? L"Projekt " + quoted + L" ausblenden"
                                          : L"Hide project " + quoted);
    return pPopup;
}

std::vector<CalendarMenuItem> DayContextMenuItems(int mode, bool compact)
{
    std::vector<CalendarMenuItem> items;
    if (mode != CalendarModeDay)
        items.push_back(
            {ID_KALENDER_TAGESANSICHT, CalendarLangText(L"Tagesansicht öffnen", L"Open day view")});
    items.push_back({ID_KALENDER_DATUM_UEBERNEHMEN, CalendarLangText(L"Datum übernehmen", L"Use this date")});
    if (mode == CalendarModeList)
    {
        items.push_back({});
        items.push_back(
            {ID_KALENDER_KOMPAKT, CalendarLangText(L"Kompakte Liste", L"Compact list"), true, compact});
        items.push_back({ID_KALENDER_PROJEKTMENUE,
                         CalendarLangText(L"Projekte ein-/ausblenden...", L"Show/hide projects...")});
    }
    return items;
}
