/*
 * Connects the view's state to the list layout, the drawers and the scroll bar. Rows are laid out
 * afresh from the view on each request, so height and today's position follow its current entries,
 * compact flag and resolution; no row is cached here.
 */
#include "calendar/CalendarBodies.h"

#include "calendar/CalendarBodyDrawers.h"
#include "calendar/CalendarDates.h"
#include "calendar/CalendarListLayout.h"
#include "calendar/CalendarScrollBar.h"
#include "calendar/CalendarViewState.h"

#include <algorithm>

std::vector<CalendarListRow> LayoutCalendarList(const CCalendarViewState& view)
{
    return LayoutList({view.GetVisibleEntryMap(), view.GetHolidayMap(), CalendarDayNumber(GetCalendarToday()),
                       view.IsCompact(), view.GetDpi()});
}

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
    // A reference to the view's own bar, so the geometry computed for this paint remains in the
    // view afterwards. Layout must come first, as the thumb is drawn from its result.
    CalendarScrollBar& bar = view.GetScrollBar();
    LayoutScrollBar(bar, body,
                    {visibleHeight, contentHeight, view.GetScrollPosition(), view.GetMaxScrollPosition()},
                    view.GetDpi());
    DrawScrollBarThumb(canvas, bar, view.GetDpi());
}

int GetCalendarListContentHeight(const CCalendarViewState& view)
{
    return ListContentHeight(LayoutCalendarList(view), view.GetDpi());
}

void ScrollCalendarListToToday(CCalendarViewState& view)
{
    const int position =
        ListPositionOfToday(LayoutCalendarList(view), CalendarDayNumber(GetCalendarToday()), view.GetDpi());
    // The range is renewed before the position is set, so the new position meets limits that fit
    // the current content.
    view.UpdateScrollRange();
    view.SetScrollPosition(position);
    view.Repaint();
}
