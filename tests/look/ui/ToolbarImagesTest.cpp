// A classic tool bar's images from the command icons: the bar's image and button sizes
// at the window's resolution, the menu images beside them, and a failed id that leaves
// both as they were.
#include "DpiFrame.h"

#include "look/SvgIcons.h"
#include "look/ui/ToolbarImages.h"

#include <gtest/gtest.h>

namespace
{
TEST(SetToolbarSvgImages, SizesTheBarAndTheMenuImages)
{
    const struct
    {
        // An image is size96 * dpi / 96, and a menu image is the same from 16: at 120 dpi, 24
        // gives 30 and 16 gives 20. The bar's button adds 8 to the width and 6 to the height (38
        // by 36), the menu's adds 6 to both (26 by 26). These margins do not grow with the
        // resolution.
        int size96, dpi;
        int image;
        wxSize button;
        int menuImage;
        wxSize menuButton;
    } cases[] = {
        {32, 96, 32, wxSize(40, 38), 16, wxSize(22, 22)},
        {16, 144, 24, wxSize(32, 30), 24, wxSize(30, 30)},
        {24, 120, 30, wxSize(38, 36), 20, wxSize(26, 26)},
    };
    const std::vector<UINT> ids = CommandIconIds();
    for (const auto& c : cases)
    {
        CDpiFrame frame(c.dpi);
        ToolbarImageSet bar;
        ASSERT_TRUE(SetToolbarSvgImages(bar, ids.data(), static_cast<int>(ids.size()), c.size96, &frame));
        EXPECT_EQ(bar.Images.size(), ids.size());
        EXPECT_EQ(bar.ImageSize, c.image);
        EXPECT_EQ(bar.Images.back().GetWidth(), c.image);
        EXPECT_EQ(bar.ButtonSize, c.button) << c.size96 << " at " << c.dpi;
        // One shared set, filled anew by each case's call.
        const ToolbarImageSet& menu = GetMenuImageSet();
        EXPECT_EQ(menu.Images.size(), ids.size());
        EXPECT_EQ(menu.ImageSize, c.menuImage);
        EXPECT_EQ(menu.Images.front().GetWidth(), c.menuImage);
        EXPECT_EQ(menu.ButtonSize, c.menuButton);
    }
}

TEST(SetToolbarSvgImages, AMissingIconLeavesTheBarAndTheMenuAsTheyWere)
{
    CDpiFrame frame(96);
    const std::vector<UINT> good = CommandIconIds();
    ToolbarImageSet bar;
    ASSERT_TRUE(SetToolbarSvgImages(bar, good.data(), 3, 24, &frame));
    // A copied wxBitmap shares its data with the source, so IsSameAs below tells whether the bar
    // still holds the very same image.
    const wxBitmap first = bar.Images.front();
    // A copy, because a reference to the shared set would change along with it and the comparison
    // would prove nothing.
    const ToolbarImageSet menuBefore = GetMenuImageSet();

    // The failing id is in the middle, so a bar filled while loading would already have lost its
    // first image.
    const UINT withGap[] = {40100, 40126, 40300};
    // Size 32 instead of 24, so that a partly applied call would also show in the sizes.
    EXPECT_FALSE(SetToolbarSvgImages(bar, withGap, 3, 32, &frame));
    EXPECT_EQ(bar.Images.size(), 3u);
    EXPECT_EQ(bar.ImageSize, 24);
    EXPECT_EQ(bar.ButtonSize, wxSize(32, 30));
    EXPECT_TRUE(bar.Images.front().IsSameAs(first));
    EXPECT_EQ(GetMenuImageSet().Images.size(), menuBefore.Images.size());
    EXPECT_EQ(GetMenuImageSet().ImageSize, menuBefore.ImageSize);
}

// Each call has just one bad argument, and the bar is still as constructed after all three.
TEST(SetToolbarSvgImages, RefusesNoIdsNoCountAndNoSize)
{
    CDpiFrame frame(96);
    const std::vector<UINT> ids = CommandIconIds();
    ToolbarImageSet bar;
    EXPECT_FALSE(SetToolbarSvgImages(bar, nullptr, 3, 24, &frame));
    EXPECT_FALSE(SetToolbarSvgImages(bar, ids.data(), 0, 24, &frame));
    EXPECT_FALSE(SetToolbarSvgImages(bar, ids.data(), 3, 0, &frame));
    EXPECT_TRUE(bar.Images.empty());
    EXPECT_EQ(bar.ImageSize, 0);
}
} // namespace
