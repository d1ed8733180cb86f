#include "viewer/PrintPlacement.h"

#include <gtest/gtest.h>

namespace
{
struct PlacementCase
{
    int imageWidth, imageHeight, areaWidth, areaHeight;
    int x, y, width, height;
};

class PrintPlacementTest : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(PrintPlacementTest, TheImageFillsOneSideAndIsCentredOnTheOther)
{
    const PlacementCase& c = GetParam();
    const PrintPlacement placed = FitImageToPage(c.imageWidth, c.imageHeight, c.areaWidth, c.areaHeight);
    EXPECT_EQ(placed.x, c.x);
    EXPECT_EQ(placed.y, c.y);
    EXPECT_EQ(placed.width, c.width);
    EXPECT_EQ(placed.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Pages, PrintPlacementTest,
                         ::testing::Values(
                             // A landscape scan on an A4 portrait page: full width, centred vertically.
                             PlacementCase{400, 300, 4960, 7016, 0, 1648, 4960, 3720},
                             // A tall narrow image: full height, centred horizontally.
                             PlacementCase{100, 1000, 4960, 7016, 2129, 0, 702, 7016},
                             // Same proportions as the page: all of it.
                             PlacementCase{496, 701, 992, 1402, 0, 0, 992, 1402},
                             PlacementCase{0, 300, 4960, 7016, 0, 0, 0, 0},
                             PlacementCase{400, 300, 0, 7016, 0, 0, 0, 0}));
} // namespace
