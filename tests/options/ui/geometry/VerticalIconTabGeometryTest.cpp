/*
 * Checks the pure arithmetic behind the tab strip, with no window or drawing involved.
 * ComputeTabItem turns an item's edges, state and icon data into rectangles for band, icon, text,
 * highlight and accent bar, and ComputeTabPanel yields the area right of the strip. Table rows
 * feed the parameterised tests, while the selection tests use fixed items.
 */
#include "options/ui/VerticalIconTabGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
// One call of ComputeTabItem and its expected result. The item's top and bottom are fixed in the
// test, and iconX and iconY count only when hasIcon is true.
struct TabItemGeometryCase
{
    // Becomes the test's name once other characters turn into underscores, so two rows must differ
    // in more than punctuation.
    const char* name;
    int clientLeft;
    bool selected;
    int iconIndex;
    int bitmapCount;
    bool bitmapIsNull;
    int iconSize;
    bool hasIcon;
    int iconX;
    int iconY;
    int textLeft;
};

// Items from y = 40 to 78: the band runs from 42 to 76, 34 high.
const TabItemGeometryCase kTabItemCases[] = {
    {"icon of 18 centred in the band", 0, false, 0, 8, false, 18, true, 16, 50, 44},
    {"icon of 27 at 144 DPI", 10, false, 7, 8, false, 27, true, 26, 45, 63},
    {"odd remainder truncates", 0, false, 2, 8, false, 19, true, 16, 49, 45},
    {"negative index draws no icon", 0, false, -1, 8, false, 18, false, 0, 0, 16},
    {"index beyond the list", 0, false, 8, 8, false, 18, false, 0, 0, 16},
    {"null bitmap", 5, true, 3, 8, true, 18, false, 0, 0, 21},
    {"icon size 0 draws no icons", 0, false, 0, 8, false, 0, false, 0, 0, 16},
    {"icon larger than the band starts above it", 0, false, 0, 1, false, 40, true, 16, 39, 66},
};

class TabItemGeometry : public ::testing::TestWithParam<TabItemGeometryCase>
{
};

TEST_P(TabItemGeometry, PlacesIconAndText)
{
    const TabItemGeometryCase& c = GetParam();
    const TabItemPaint paint =
        ComputeTabItem(c.clientLeft, 40, 78, c.selected, c.iconIndex, c.bitmapCount, c.bitmapIsNull, c.iconSize);
    const int L = c.clientLeft;
    EXPECT_EQ(paint.item.left, L);
    EXPECT_EQ(paint.item.right, L + 204);
    EXPECT_EQ(paint.band.top, 42);
    EXPECT_EQ(paint.band.bottom, 76);
    EXPECT_EQ(paint.hasIcon, c.hasIcon);
    if (c.hasIcon)
    {
        EXPECT_EQ(paint.iconX, c.iconX);
        // The icon is centred in the 34 pixel band: size 27 gives 42 + (34 - 27) / 2 = 45, and
        // size 40 gives 42 - 3 = 39.
        EXPECT_EQ(paint.iconY, c.iconY);
    }
    // Text starts 10 past the icon, as in 10 + 16 + 27 + 10 = 63. Without an icon it moves up to
    // the icon's place, 16 from the left.
    EXPECT_EQ(paint.text.left, c.textLeft);
    EXPECT_EQ(paint.text.right, L + 192);
    EXPECT_EQ(paint.text.top, 42);
    EXPECT_EQ(paint.text.bottom, 76);
}

INSTANTIATE_TEST_SUITE_P(Cases, TabItemGeometry, ::testing::ValuesIn(kTabItemCases),
                         [](const auto& info)
                         {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(TabItemGeometrySelection, SelectedItemHasHighlightAndAccentBar)
{
    const TabItemPaint paint = ComputeTabItem(3, 0, 38, true, 0, 1, false, 18);
    ASSERT_TRUE(paint.highlighted);
    EXPECT_EQ(paint.highlight.left, 3 + 4);
    EXPECT_EQ(paint.highlight.right, 3 + 198);
    EXPECT_EQ(paint.highlight.top, 2);
    EXPECT_EQ(paint.highlight.bottom, 36);
    EXPECT_EQ(paint.accentBar.left, 3 + 5);
    EXPECT_EQ(paint.accentBar.right, 3 + 8);
    // The band runs from 2 to 36 and the bar stays 7 clear of both ends, so it covers 9 to 29.
    EXPECT_EQ(paint.accentBar.top, 9);
    EXPECT_EQ(paint.accentBar.bottom, 29);
}

TEST(TabItemGeometrySelection, PlainItemHasNoHighlight)
{
    EXPECT_FALSE(ComputeTabItem(0, 0, 38, false, 0, 1, false, 18).highlighted);
}

struct TabPanelCase
{
    int width;
    int height;
    bool drawn;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of TabPanelCase;
// otherwise failures show the raw bytes of the struct.
void PrintTo(const TabPanelCase& c, std::ostream* os)
{
    *os << c.width << " x " << c.height;
}

class TabPanelGeometry : public ::testing::TestWithParam<TabPanelCase>
{
};

TEST_P(TabPanelGeometry, DrawsPanelOnlyWhenRoomRemains)
{
    const TabPanelCase& c = GetParam();
    const TabPanelPaint panel = ComputeTabPanel(RECT{0, 0, c.width, c.height});
    // The panel needs at least 5 pixels each way: width 213 leaves 213 - 208 = 5 and is drawn, 212
    // leaves 4 and is not.
    EXPECT_EQ(panel.drawn, c.drawn) << c.width << " x " << c.height;
    // The edges are set even when nothing is drawn. At width 100 the right edge lies left of 208,
    // so drawn has to be tested before the rectangle is used.
    EXPECT_EQ(panel.rect.left, 208);
    EXPECT_EQ(panel.rect.right, c.width);
    EXPECT_EQ(panel.rect.bottom, c.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, TabPanelGeometry,
                         ::testing::Values(TabPanelCase{212, 400, false}, TabPanelCase{213, 400, true},
                                           TabPanelCase{100, 400, false}, TabPanelCase{600, 4, false},
                                           TabPanelCase{600, 5, true}));
} // namespace
