#include "options/ui/OptionsDialogPlacement.h"

#include <gtest/gtest.h>

namespace
{
struct ClientExtentCase
{
    int min;
    int max;
    int expected;
};

class InitialClientWidth : public ::testing::TestWithParam<ClientExtentCase>
{
};

TEST_P(InitialClientWidth, FollowsThePreferredWidthWithinTheLayoutLimits)
{
    const ClientExtentCase& c = GetParam();
    EXPECT_EQ(InitialClientExtent(c.min, c.max, 860), c.expected) << c.min << " to " << c.max;
}

INSTANTIATE_TEST_SUITE_P(Cases, InitialClientWidth,
                         ::testing::Values(ClientExtentCase{500, 9999, 860}, // limits allow the preferred width
                                           ClientExtentCase{900, 9999, 900}, // a larger minimum wins
                                           ClientExtentCase{500, 700, 700},  // a smaller maximum cuts
                                           ClientExtentCase{0, 300, 860},    // no minimum: preferred
                                           ClientExtentCase{600, 400, 600},  // a maximum below the minimum
                                           ClientExtentCase{860, 860, 860}));

TEST(PlaceCentredInWorkArea, CentresOnTheReference)
{
    const RECT placed = PlaceCentredInWorkArea(RECT{100, 50, 1100, 850}, 860, 660, RECT{0, 0, 1920, 1040});
    EXPECT_EQ(placed.left, 170);
    EXPECT_EQ(placed.top, 120);
    EXPECT_EQ(placed.right - placed.left, 860);
    EXPECT_EQ(placed.bottom - placed.top, 660);
}

TEST(PlaceCentredInWorkArea, KeepsInsideTheWorkArea)
{
    // A reference near the right and bottom edges pushes the window back in.
    const RECT right = PlaceCentredInWorkArea(RECT{1500, 800, 1900, 1000}, 860, 660, RECT{0, 0, 1920, 1040});
    EXPECT_EQ(right.right, 1920);
    EXPECT_EQ(right.bottom, 1040);
    // One near the top-left edges keeps the window at the work area's start.
    const RECT left = PlaceCentredInWorkArea(RECT{0, 0, 100, 100}, 860, 660, RECT{10, 20, 1920, 1040});
    EXPECT_EQ(left.left, 10);
    EXPECT_EQ(left.top, 20);
}

TEST(PlaceCentredInWorkArea, CutsTheSizeToTheWorkArea)
{
    const RECT placed = PlaceCentredInWorkArea(RECT{0, 0, 800, 600}, 900, 700, RECT{0, 0, 800, 600});
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, 0);
    EXPECT_EQ(placed.right, 800);
    EXPECT_EQ(placed.bottom, 600);
}
} // namespace
