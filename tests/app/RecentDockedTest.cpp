// The place a pane was last docked at, "RectRecentDocked": four 32-bit integers, left,
// top, right and bottom, little-endian, and nothing else.

#include "app/PaneSizes.h"

#include <gtest/gtest.h>

namespace
{
TEST(RecentDocked, IsFourLittleEndianIntegersThereAndBack)
{
    const PaneRect rect{896, -3, 1280, 70000};
    const std::vector<BYTE> bytes = RecentDockedBytes(rect);
    EXPECT_EQ(bytes, (std::vector<BYTE>{0x80, 0x03, 0x00, 0x00, 0xFD, 0xFF, 0xFF, 0xFF, 0x00, 0x05, 0x00,
                                        0x00, 0x70, 0x11, 0x01, 0x00}));
    PaneRect read;
    ASSERT_TRUE(ParseRecentDocked(bytes, read));
    EXPECT_EQ(read.Left, 896);
    EXPECT_EQ(read.Top, -3);
    EXPECT_EQ(read.Right, 1280);
    EXPECT_EQ(read.Bottom, 70000);
    EXPECT_EQ(SizeOf(read).Width, 384);
    EXPECT_EQ(SizeOf(read).Height, 70003);
}

TEST(RecentDocked, AnyOtherLengthIsNoPlace)
{
    for (const size_t length : {size_t{0}, size_t{15}, size_t{17}, size_t{32}})
    {
        PaneRect read{1, 2, 3, 4};
        EXPECT_FALSE(ParseRecentDocked(std::vector<BYTE>(length, 0x10), read)) << length;
        EXPECT_EQ(read.Left, 1) << "left as it was";
    }
}
} // namespace
