#include "calendar/CalendarBodies.h"

#include "calendar/CalendarBodyDrawers.h"
#include "calendar/CalendarDates.h"
#include "calendar/CalendarListLayout.h"
#include "calendar/CalendarScrollBar.h"
#include "calendar/CalendarViewState.h"

#include <algorithm>

namespace
{
std::vector<CalendarListRow> LayoutListOf(const CCalendarViewState& view)
{
    return LayoutList({view.GetVisibleEntryMap(), [&view](int day) { return view.GetHolidayName(day); },
                       CalendarDayNumber(GetCalendarToday()), view.IsCompact(), view.GetDpi()});
}
} // namespace

void DrawCalendarListBody(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body)
{
    if (view.IsCompact())
        DrawCompactList(view, canvas, body);
    else
        DrawList(view, canvas, body);
}

void DrawCalendarScrollBar(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body,
                           int visibleHeight, int contentHeight)
{
    CalendarScrollBar& bar = view.GetScrollBar();
    LayoutScrollBar(bar, body,
                    {visibleHeight, contentHeight, view.GetScrollPosition(), view.GetMaxScrollPosition()},
                    view.GetDpi());
    DrawScrollBarThumb(canvas, bar, view.GetDpi());
}

int GetCalendarListContentHeight(const CCalendarViewState& view)
{
    return ListContentHeight(LayoutListOf(view), view.GetDpi());
}

void ScrollCalendarListToToday(CCalendarViewState& view)
{
    const int position =
        ListPositionOfToday(LayoutListOf(view), CalendarDayNumber(GetCalendarToday()), view.GetDpi());
    view.UpdateScrollRange();
    view.SetScrollPosition(position);
    view.Repaint();
}
