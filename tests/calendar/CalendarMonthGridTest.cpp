// The month grid's rows and what a cell shows of its entries.
#include "calendar/CalendarMonthGrid.h"

#include <gtest/gtest.h>

TEST(CalendarMonthGrid, RowsCoverWholeWeeksOfTheMonth)
{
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
    EXPECT_EQ(GridEdge(38, 562, 0, 7), 38);
    EXPECT_EQ(GridEdge(38, 562, 1, 7), 38 + 80);
    EXPECT_EQ(GridEdge(38, 562, 3, 7), 38 + 241);
    EXPECT_EQ(GridEdge(38, 562, 7, 7), 600);
}
