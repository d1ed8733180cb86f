/*
 * Works out the month grid's layout from plain numbers, without drawing. MonthLinesThatFit is the
 * shared measure: cell content and holiday mark both depend on it, so cells change to dots and
 * unnamed holidays at the same row height. The mark then feeds into the day number's colour.
 */
#include "calendar/CalendarMonthGrid.h"

#include "calendar/CalendarDrawing.h"
#include "calendar/CalendarGeometryBasics.h"

#include <algorithm>

int MonthGridRows(int firstWeekdayIndex, int daysInMonth)
{
    // Adding 6 rounds up: 31 days starting on a Sunday (index 6) give 43 / 7 = 6 rows, 28 days
    // from a Monday 34 / 7 = 4.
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
    // Negative room is caught first because a division such as -5 / 20 would truncate to 0.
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
    // When not all entries fit, the last line is kept for the count: 5 entries on 3 lines give 2
    // chips and more = 3.
    content.chips = entries <= lines ? entries : std::max(0, lines - 1);
    content.more = entries - content.chips;
    return content;
}

MonthHolidayMark MonthHolidayMarkOf(bool holiday, int labelRight, int columnRight, int rowHeight, int dpi)
{
    if (!holiday)
        return MonthHolidayMark::None;
    const int nameRoom = columnRight - ScaleLength(6, dpi) - (labelRight + ScaleLength(4, dpi));
    return MonthLinesThatFit(rowHeight, dpi) >= 1 && nameRoom > ScaleLength(36, dpi)
               ? MonthHolidayMark::Name
               : MonthHolidayMark::NumberColour;
}

COLORREF MonthDayNumberColour(bool inShownMonth, bool sunday, MonthHolidayMark holiday)
{
    constexpr COLORREF neighbourNumberColour = RGB(0x96, 0x96, 0x9C);
    // Tested first, so it outranks the neighbouring month and Sunday; a holiday marked Name falls
    // through to the ordinary colours.
    if (holiday == MonthHolidayMark::NumberColour)
        return inShownMonth ? CalendarSundayColour
                            : BlendColour(neighbourNumberColour, CalendarSundayColour, 50);
    if (!inShownMonth)
        return neighbourNumberColour;
    return sunday ? CalendarSundayColour : CalendarTextColour;
}
