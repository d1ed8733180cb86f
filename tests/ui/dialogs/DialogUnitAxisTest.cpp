// Dialog units turned into pixels along one axis, moved where a control needs more room
// than its rectangle gives.
#include "ui/dialogs/DialogUnitAxis.h"

#include <gtest/gtest.h>

namespace
{
TEST(DialogUnitAxis, WithoutNeedsUnitsFollowTheFontRoundedAsMulDiv)
{
    // 17 pixels for eight units, as a font 17 pixels high gives rows.
    const CDialogUnitAxis rows(17, 8, {});
    EXPECT_EQ(rows.ToPixels(0), 0);
    EXPECT_EQ(rows.ToPixels(14), 30) << "29.75";
    EXPECT_EQ(rows.ToPixels(4), 9) << "8.5 rounds up";
    EXPECT_EQ(rows.ToPixels(254), 540);
}

TEST(DialogUnitAxis, AControlThatLacksRoomMovesEverythingFromItsFarEdgeOn)
{
    // A 13-unit edit at 119 that is drawn 39 high, then a check box at 136 and a button
    // at 152 that fit.
    const CDialogUnitAxis rows(16, 8, {{119, 13, 39}, {136, 12, 20}, {152, 14, 28}});
    EXPECT_EQ(rows.ToPixels(119), 238);
    EXPECT_EQ(rows.ToPixels(132) - rows.ToPixels(119), 39) << "the edit gets its own height";
    EXPECT_EQ(rows.ToPixels(136), 272 + 13) << "the next row moved by what the edit lacked";
    EXPECT_EQ(rows.ToPixels(148) - rows.ToPixels(136), 24);
    EXPECT_EQ(rows.ToPixels(100), 200) << "rows above stay";
}

TEST(DialogUnitAxis, ControlsThatDidNotMeetInUnitsNeverMeetInPixels)
{
    // Side by side in one row and stacked below each other: each short of room by a
    // different amount; a control that touches the next one in units still only touches it.
    const std::vector<DialogUnitNeed> needs = {
        {0, 10, 30}, {10, 10, 25}, {20, 5, 40}, {0, 25, 10}, {3, 4, 50}};
    const CDialogUnitAxis axis(8, 4, needs);
    for (const DialogUnitNeed& need : needs)
        EXPECT_GE(axis.ToPixels(need.start + need.length) - axis.ToPixels(need.start), need.pixels)
            << need.start << " + " << need.length;
    for (int units = 0; units < 30; ++units)
        EXPECT_LE(axis.ToPixels(units), axis.ToPixels(units + 1)) << units;
    EXPECT_EQ(axis.ToPixels(0), 0);
}

TEST(DialogUnitAxis, TheOrderOfTheNeedsDoesNotMatter)
{
    const CDialogUnitAxis forward(17, 8, {{20, 62, 100}, {86, 14, 34}, {119, 13, 39}});
    const CDialogUnitAxis backward(17, 8, {{119, 13, 39}, {86, 14, 34}, {20, 62, 100}});
    for (int units : {0, 20, 82, 86, 100, 119, 132, 254})
        EXPECT_EQ(forward.ToPixels(units), backward.ToPixels(units)) << units;
}
} // namespace
