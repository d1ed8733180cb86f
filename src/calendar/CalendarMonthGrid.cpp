#include "calendar/CalendarMonthGrid.h"

#include "calendar/CalendarDrawing.h"
#include "calendar/CalendarGeometryBasics.h"

#include <algorithm>

int MonthGridRows(int firstWeekdayIndex, int daysInMonth)
{
    return (firstWeekdayIndex + daysInMonth + 6) / 7;
}

int GridEdge(int start, int length, int n, int count)
{
    return start + MulDivide(length, n, count);
}

int MonthLinesThatFit(int rowHeight, int dpi)
{
    const int room = rowHeight - ScaleLength(30, dpi) - ScaleLength(3, dpi);
    const int step = ScaleLength(20, dpi);
    return room < 0 ? -1 : room / step;
}

CalendarMonthCellContent MonthCellContent(int entries, int rowHeight, int dotRoom, int dpi)
{
    CalendarMonthCellContent content;
    if (entries <= 0)
        return content;
    const int lines = MonthLinesThatFit(rowHeight, dpi);
    if (lines < 1)
    {
        content.dots = true;
        const int room = std::max(0, dotRoom / ScaleLength(9, dpi));
        content.dotCount = std::min({6, room, entries});
        return content;
    }
    content.chips = entries <= lines ? entries : std::max(0, lines - 1);
    content.more = entries - content.chips;
    return content;
}
