#pragma once
// How the calendar view answers the mouse, the keys, its context menus and tooltips, on
// the hit list of the last paint. The steps run on the view's state; what only a window
// can do (the focus, the mouse capture, a menu, a date field) comes back in the answer.
// A region's record may be gone since the paint (a closed project): such a record counts
// as none, so it is never selected, marked or shown.

#include "calendar/CalendarInputTables.h"
#include "calendar/CalendarViewState.h"

struct CalendarInputAnswer
{
    bool captureMouse = false;
    bool releaseMouse = false;
    // The project menu at the region's left-bottom corner (client coordinates).
    enum class ProjectMenu
    {
        None,
        Projects,
        ProjectsWithCompact,
    } projectMenu = ProjectMenu::None;
    CanvasPoint menuAt;
    // The day goes into the date field focused last.
    bool useDate = false;
    COleDateTime date;
    // False: the event goes on to the default handling.
    bool handled = true;
};

// The last recorded region under the point; kinds 4 to 7 only at or below the header.
int HitTestRegions(const CCalendarViewState& view, int x, int y);

CalendarInputAnswer OnCalendarMouseMove(CCalendarViewState& view, int x, int y);
void OnCalendarMouseLeave(CCalendarViewState& view);
CalendarInputAnswer OnCalendarLeftButtonDown(CCalendarViewState& view, int x, int y);
CalendarInputAnswer OnCalendarLeftButtonUp(CCalendarViewState& view);
CalendarInputAnswer OnCalendarDoubleClick(CCalendarViewState& view, int x, int y);
void OnCalendarRightButtonDown(CCalendarViewState& view, int x, int y);
CalendarInputAnswer OnCalendarKeyDown(CCalendarViewState& view, CalendarKey key);

// Moves the selected day by n days and clears the selected record.
void MoveSelection(CCalendarViewState& view, int days);

struct CalendarContextMenuRequest
{
    enum class Kind
    {
        None,
        Entry,
        Day,
    } kind = Kind::None;
    // The entry's project; empty without one.
    CString project;
};
// Sets the context date or project key of the region under the point.
CalendarContextMenuRequest PrepareContextMenu(CCalendarViewState& view, int x, int y);

// "Gehe zu...": the selected record in the project tree.
void OnGoToRecord(CCalendarViewState& view);
// "Tagesansicht öffnen": the context date in the day view.
void OnOpenDayView(CCalendarViewState& view);

// The region that has a tooltip under the point, or -1.
int ToolTipRegionAt(const CCalendarViewState& view, int x, int y);
CString GetToolTipText(const CCalendarViewState& view, int regionIndex);
