#pragma once
// The calendar view's context menus. The entry menu is the first popup of the menu
// resource 19536 ("Gehe zu...") with the two project items appended when the entry has
// a project; the day menu is built anew for each opening.

#include "calendar/CalendarViewState.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

#include <vector>

class CMenu;

inline constexpr UINT CalendarEntryMenuId = 19536;
inline constexpr UINT ID_KALENDER_GEHE_ZU = 19537;
inline constexpr UINT ID_KALENDER_TAGESANSICHT = 59808;
inline constexpr UINT ID_KALENDER_DATUM_UEBERNEHMEN = 59809;

// Registers the resource 19536 under its string-table texts (19536 the popup, 19537 the item).
void RegisterCalendarMenus();

// Loads 19536 into the holder and answers its first popup, with a separator and the
// project items when the project is not empty; null when the resource is missing.
CMenu* MakeEntryContextMenu(CMenu& holder, const CString& project);

struct CalendarDayMenuItem
{
    // 0 for a separator.
    UINT id = 0;
    CString text;
    bool checkable = false;
    bool checked = false;
};

// The day menu: the day view (not while in it), the date, and in the list the compact
// flag and the project menu.
std::vector<CalendarDayMenuItem> DayContextMenuItems(int mode, bool compact);
