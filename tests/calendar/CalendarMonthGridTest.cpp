// The month grid's rows, what a cell shows of its entries and how it shows a holiday.
#include "calendar/CalendarMonthGrid.h"

#include "calendar/CalendarDrawing.h"

#include <gtest/gtest.h>

// Checks the month grid's arithmetic with tables of numbers, without a window or a canvas. The
// functions cover the steps from the grid to a cell: the number of week rows, the column edges,
// what fits into a cell, and how a holiday shows there. The last two belong together, as the mark
// that MonthHolidayMarkOf chooses is what MonthDayNumberColour takes to colour the day number.
TEST(CalendarMonthGrid, RowsCoverWholeWeeksOfTheMonth)
{
    // The first weekday is the number of cells before day 1, and the rows are that number plus the
    // days, divided by 7 and rounded up. 5 + 30 = 35 fills exactly 5 rows; 5 + 31 = 36 needs a
    // sixth.
    const struct
    {
        int firstWeekday;
        int days;
        int rows;
    } cases[] = {{0, 28, 4}, {0, 31, 5}, {5, 31, 6}, {6, 31, 6}, {6, 30, 6}, {5, 30, 5}, {3, 30, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(MonthGridRows(c.firstWeekday, c.days), c.rows) << c.firstWeekday << " " << c.days;
}

TEST(CalendarMonthGrid, ACellShowsChipsAMoreLineOrDots)
{
    // Room for n lines: 30 + 3 + 20 n high.
    const struct
    {
        int entries;
        int rowHeight;
        // The width left for dots, which matters only when the row has no room for a line. It can
        // be negative in a narrow cell; the result is then no dots, not a negative count.
        int dotRoom;
        int chips;
        int more;
        bool dots;
        int dotCount;
    } cases[] = {
        {5, 93, 0, 2, 3, false, 0},  {5, 133, 0, 5, 0, false, 0}, {3, 93, 0, 3, 0, false, 0},
        {4, 53, 0, 0, 4, false, 0},  {9, 40, 200, 0, 0, true, 6}, {9, 40, 30, 0, 0, true, 3},
        {2, 40, 200, 0, 0, true, 2}, {0, 93, 0, 0, 0, false, 0},  {9, 20, -5, 0, 0, true, 0},
    };
    // When not all entries fit, the last line goes to the "more" text. A height of 93 has 3 lines:
    // 3 entries give 3 chips, but 5 give 2 chips and 3 more. At 53 the only line says 4 more.
    // Below 53 there are dots, at most 6, fewer when the entries or the width run out.
    for (const auto& c : cases)
    {
        const CalendarMonthCellContent content = MonthCellContent(c.entries, c.rowHeight, c.dotRoom, 96);
        EXPECT_EQ(content.chips, c.chips) << c.entries << " in " << c.rowHeight;
        EXPECT_EQ(content.more, c.more) << c.entries << " in " << c.rowHeight;
        EXPECT_EQ(content.dots, c.dots) << c.entries << " in " << c.rowHeight;
        EXPECT_EQ(content.dotCount, c.dotCount) << c.entries << " in " << c.rowHeight;
    }
}

TEST(CalendarMonthGrid, ColumnEdgesRoundTheSeventhsAndEndAtTheRight)
{
    // Each edge is rounded from the full width, not added up from rounded columns: 562 / 7 is
    // 80.29, so edge 1 is 80 and edge 3 is 240.86, rounded to 241. Adding 80 seven times would end
    // 2 pixels short of 600.
    EXPECT_EQ(GridEdge(38, 562, 0, 7), 38);
    EXPECT_EQ(GridEdge(38, 562, 1, 7), 38 + 80);
    EXPECT_EQ(GridEdge(38, 562, 3, 7), 38 + 241);
    EXPECT_EQ(GridEdge(38, 562, 7, 7), 600);
}

TEST(CalendarMonthGrid, AHolidayIsNamedWhereItFitsAndColoursItsNumberWhereNot)
{
    // A label box 24 wide from the cell's left + 6: the name needs a column over 6 + 24 + 4 + 36 + 6
    // = 76 wide and a row with one line, 53 high.
    const struct
    {
        bool holiday;
        int columnWidth;
        int rowHeight;
        int dpi;
        MonthHolidayMark mark;
    } cases[] = {
        {true, 77, 53, 96, MonthHolidayMark::Name},
        {true, 76, 53, 96, MonthHolidayMark::NumberColour},
        // The first-start layout gives the calendar 440 to 600 pixels, 58 to 80 a column, and
        // rows about 44 high.
        {true, 58, 140, 96, MonthHolidayMark::NumberColour},
        {true, 80, 44, 96, MonthHolidayMark::NumberColour},
        {true, 160, 52, 96, MonthHolidayMark::NumberColour},
        {true, 160, 20, 96, MonthHolidayMark::NumberColour},
        {false, 58, 140, 96, MonthHolidayMark::None},
        {false, 160, 140, 96, MonthHolidayMark::None},
        // Twice the resolution, twice the lengths.
        {true, 153, 106, 192, MonthHolidayMark::Name},
        {true, 152, 106, 192, MonthHolidayMark::NumberColour},
    };
    for (const auto& c : cases)
    {
        // A left edge other than 0 shows that the column's own position counts. With the label
        // ending at 130, the name needs 130 + 4 + 36 + 6 = 176, so a right edge of 177 fits and
        // 176 does not.
        const int cellLeft = 100;
        const int labelRight = cellLeft + ScaleLength(6 + 24, c.dpi);
        EXPECT_EQ(MonthHolidayMarkOf(c.holiday, labelRight, cellLeft + c.columnWidth, c.rowHeight, c.dpi),
                  c.mark)
            << c.holiday << " " << c.columnWidth << " x " << c.rowHeight << " at " << c.dpi;
    }
}

TEST(CalendarMonthGrid, AHolidayWithoutItsNameTakesTheSundayColour)
{
    // The number colour of days outside the month. A Sunday there stays grey; a holiday without
    // its name gets the mean of the grey and RGB(0xC0, 0x39, 0x2B), which integer division makes
    // 171, 103, 99.
    constexpr COLORREF grey = RGB(0x96, 0x96, 0x9C);
    const struct
    {
        bool inMonth;
        bool sunday;
        MonthHolidayMark mark;
        COLORREF colour;
    } cases[] = {
        {true, false, MonthHolidayMark::None, CalendarTextColour},
        {true, true, MonthHolidayMark::None, CalendarSundayColour},
        {false, true, MonthHolidayMark::None, grey},
        {true, false, MonthHolidayMark::Name, CalendarTextColour},
        {false, false, MonthHolidayMark::Name, grey},
        {true, false, MonthHolidayMark::NumberColour, CalendarSundayColour},
        {true, true, MonthHolidayMark::NumberColour, CalendarSundayColour},
        {false, false, MonthHolidayMark::NumberColour,
         RGB((0x96 + 0xC0) / 2, (0x96 + 0x39) / 2, (0x9C + 0x2B) / 2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MonthDayNumberColour(c.inMonth, c.sunday, c.mark), c.colour)
            << c.inMonth << " " << c.sunday << " " << static_cast<int>(c.mark);
}
