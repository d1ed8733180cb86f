#pragma once
// The bodies of the calendar view's four modes and its scroll bar, drawn below the header
// into the body rectangle (from the header's bottom to the client's bottom). Each body
// subtracts its fixed band itself, clips its scrolled part and adds its hit regions to
// the view. The list also answers its content height and scrolls itself to today.

#include "calendar/CalendarListLayout.h"
#include "platform/DrawingCanvas.h"

#include <vector>

class CCalendarViewState;
struct CCalendarEntry;

// The rows of the list the view shows: its current map, the holidays and today.
std::vector<CalendarListRow> LayoutCalendarList(const CCalendarViewState& view);

// The compact or the full list, by the view's compact flag.
void DrawCalendarListBody(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body);
void DrawCalendarDayBody(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body);
void DrawCalendarWeekBody(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body);
void DrawCalendarMonthBody(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body);

// Drawn by the scrolling bodies after their content, given the body below the band.
void DrawCalendarScrollBar(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body,
                           int visibleHeight, int contentHeight);

// 16 plus the bottom of the list's last row; 0 when the list has no rows.
int GetCalendarListContentHeight(const CCalendarViewState& view);
// Scrolls the list so that today's row (or the next day after it) is at the top.
void ScrollCalendarListToToday(CCalendarViewState& view);

// The day's number centred in the box, as the day, week and list bodies show it: today in
// white on an accent circle, Sundays red, other days dark.
void DrawDayNumber(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& box, int day,
                   CanvasFont font);
// The time column beside an entry in the day and the list: its time, or "ganztägig".
CString TimeColumnText(const CCalendarEntry& entry);
