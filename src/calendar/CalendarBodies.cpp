#include "calendar/CalendarBodies.h"

// A frame that draws no body: the header and the status strip only.

void DrawCalendarListBody(CCalendarViewState&, IDrawingCanvas&, const CanvasRect&)
{
}

void DrawCalendarDayBody(CCalendarViewState&, IDrawingCanvas&, const CanvasRect&)
{
}

void DrawCalendarWeekBody(CCalendarViewState&, IDrawingCanvas&, const CanvasRect&)
{
}

void DrawCalendarMonthBody(CCalendarViewState&, IDrawingCanvas&, const CanvasRect&)
{
}

void DrawCalendarScrollBar(CCalendarViewState&, IDrawingCanvas&, const CanvasRect&, int, int)
{
}

int GetCalendarListContentHeight(const CCalendarViewState&)
{
    return 0;
}

void ScrollCalendarListToToday(CCalendarViewState&)
{
}
