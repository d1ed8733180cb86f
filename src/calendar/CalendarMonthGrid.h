#pragma once
// The month grid's arithmetic: whole weeks Monday to Sunday that cover the month, the
// edges of its columns and rows, and what a cell of a given height shows of its entries:
// chips, a line counting the rest, or dots when not even one line fits.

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
