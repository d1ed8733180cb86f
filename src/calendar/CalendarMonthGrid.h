#pragma once
// The month grid's arithmetic: whole weeks Monday to Sunday that cover the month, the
// edges of its columns and rows, what a cell of a given height shows of its entries:
// chips, a line counting the rest, or dots when not even one line fits, and how a day
// shows its holiday.

#include "platform/WinTypes.h"

// 4 to 6 rows.
int MonthGridRows(int firstWeekdayIndex, int daysInMonth);
// The edge of column (or row) n of count over a length, from its start.
int GridEdge(int start, int length, int n, int count);
// Lines of chips a row of that height holds: (height - 30 - 3) / 20 with scaled lengths.
int MonthLinesThatFit(int rowHeight, int dpi);

struct CalendarMonthCellContent
{
    int chips = 0;
    // The entries that the more line counts; 0 without one.
    int more = 0;
    bool dots = false;
    int dotCount = 0;
};

// dotRoom: the column's right edge minus the first dot's left and 6 (scaled).
CalendarMonthCellContent MonthCellContent(int entries, int rowHeight, int dotRoom, int dpi);

// A holiday is named beside the day label when more than 36 (scaled) is left between the
// label's right edge + 4 and the column's right edge - 6 and one line fits below; in a
// narrower or lower cell its number takes the Sunday colour instead, so a month in a
// narrow pane still shows which days are holidays.
enum class MonthHolidayMark
{
    None,
    Name,
    NumberColour,
};
MonthHolidayMark MonthHolidayMarkOf(bool holiday, int labelRight, int columnRight, int rowHeight, int dpi);

// The colour of a day number that is not today's: grey in the neighbouring months, the
// Sunday colour on Sundays, black otherwise; a marked holiday takes the Sunday colour,
// faded towards the grey in the neighbouring months.
COLORREF MonthDayNumberColour(bool inShownMonth, bool sunday, MonthHolidayMark holiday);
