/*
 * Checks the layout and colours of a check box as plain calculations, without a window.
 * GetCheckBoxGeometry turns a client rectangle and a text size into box, tick, label and focus
 * rectangles; GetCheckBoxColours picks colours from the checked and enabled flags. Tables drive
 * the box sizes and the colours, while single tests work through the tick and label positions.
 */
#include "ui/controls/CheckBoxGeometry.h"

#include <gtest/gtest.h>

namespace
{
struct BoxSizeCase
{
    LONG height;
    LONG box;
    LONG top; // box top for a client starting at 0
};

class CheckBoxBoxSize : public ::testing::TestWithParam<BoxSizeCase>
{
};

TEST_P(CheckBoxBoxSize, BoxFollowsTheHeightAndIsCentred)
{
    const BoxSizeCase c = GetParam();
    const CheckBoxGeometry g = GetCheckBoxGeometry(RECT{0, 0, 200, c.height}, SIZE{50, 12});
    EXPECT_EQ(g.box.right - g.box.left, c.box);
    EXPECT_EQ(g.box.bottom - g.box.top, c.box);
    EXPECT_EQ(g.box.left, 2);
    EXPECT_EQ(g.box.top, c.top);
}

// In these cases the box is the height less 2, held between 14 and 18, and its top is half the
// remaining space. Height 24 gives 18 and (24 - 18) / 2 = 3; height 10 still gives 14, so the top
// is -2 and the box overhangs the client.
INSTANTIATE_TEST_SUITE_P(Heights, CheckBoxBoxSize,
                         ::testing::Values(BoxSizeCase{16, 14, 1}, BoxSizeCase{19, 17, 1},
                                           BoxSizeCase{20, 18, 1}, BoxSizeCase{24, 18, 3},
                                           BoxSizeCase{10, 14, -2}));

TEST(CheckBoxGeometry, TickRunsThroughThreeSharesOfTheBox)
{
    // A box of 18 at (2, 3): the shares 24/52, 43/72 and 77/30 per cent, truncated.
    const CheckBoxGeometry g = GetCheckBoxGeometry(RECT{0, 0, 200, 24}, SIZE{50, 12});
    // 24 per cent of 18 is 4.32, so 4; 52 per cent is 9.36, so 9. Rounding instead of truncating
    // would move the second point, where 7.74 must give 7.
    EXPECT_EQ(g.tick[0], (CheckBoxPoint{2 + 4, 3 + 9}));
    EXPECT_EQ(g.tick[1], (CheckBoxPoint{2 + 7, 3 + 12}));
    EXPECT_EQ(g.tick[2], (CheckBoxPoint{2 + 13, 3 + 5}));
}

TEST(CheckBoxGeometry, LabelAndFocusRectangleStandTenPixelsRightOfTheBox)
{
    const CheckBoxGeometry g = GetCheckBoxGeometry(RECT{5, 10, 205, 34}, SIZE{60, 14});
    // Box 18 at left 7, top 10 + 3.
    EXPECT_EQ(g.box, (RECT{7, 13, 25, 31}));
    EXPECT_EQ(g.label, (RECT{35, 10, 205, 34}));
    // The label takes the full height up to the client's right edge, but the focus rectangle hugs
    // the text: (24 - 14) / 2 = 5 down, then 14 high.
    EXPECT_EQ(g.focus, (RECT{35, 10 + 5, 35 + 60, 10 + 19}));
}

struct ColourCase
{
    BOOL checked;
    BOOL enabled;
    COLORREF fill;
    COLORREF outline;
    COLORREF label;
};

class CheckBoxColourTable : public ::testing::TestWithParam<ColourCase>
{
};

TEST_P(CheckBoxColourTable, ColoursFollowStateAndEnabling)
{
    const ColourCase c = GetParam();
    const CheckBoxColours colours = GetCheckBoxColours(c.checked, c.enabled);
    EXPECT_EQ(colours.fill, c.fill);
    EXPECT_EQ(colours.outline, c.outline);
    EXPECT_EQ(colours.label, c.label);
}

// Checked boxes use one colour for fill and outline. Unchecked ones stay white even when disabled,
// so only outline and label show that state; the label colour depends on enabling alone.
INSTANTIATE_TEST_SUITE_P(
    States, CheckBoxColourTable,
    ::testing::Values(ColourCase{TRUE, TRUE, RGB(0, 103, 192), RGB(0, 103, 192), RGB(27, 27, 27)},
                      ColourCase{TRUE, FALSE, RGB(160, 160, 160), RGB(160, 160, 160), RGB(140, 140, 140)},
                      ColourCase{FALSE, TRUE, RGB(255, 255, 255), RGB(134, 134, 134), RGB(27, 27, 27)},
                      ColourCase{FALSE, FALSE, RGB(255, 255, 255), RGB(190, 190, 190), RGB(140, 140, 140)}));
} // namespace
