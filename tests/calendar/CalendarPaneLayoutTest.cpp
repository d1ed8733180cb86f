// The calendar pane's refresh button over the view's header at two resolutions.
#include "calendar/CalendarPaneLayout.h"

#include <gtest/gtest.h>

// Lays out the same 600 wide pane at 96 and 144, where all lengths grow by half; the reserve is
// button plus margin, 120 + 10 = 130 and 180 + 15 = 195.
TEST(CalendarPaneLayoutTest, TheButtonScalesWithThePaneAndKeepsItsMarginFree)
{
    const CalendarPaneLayout normal = LayoutCalendarPane(600, 96, 96);
    EXPECT_EQ(normal.button, (CanvasRect{470, 9, 590, 39}));
    EXPECT_EQ(normal.rightReserve, 130);
    const CalendarPaneLayout large = LayoutCalendarPane(600, 144, 144);
    EXPECT_EQ(large.button.Width(), 180);
    EXPECT_EQ(large.button.Height(), 45);
    EXPECT_EQ(600 - large.button.right, 15);
    EXPECT_EQ(large.button.top, (72 - 45) / 2);
    EXPECT_EQ(large.rightReserve, 195);
}
