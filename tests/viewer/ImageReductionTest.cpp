/*
 * Checks when a large image is reduced, and to which size.
 */
#include "viewer/ImageReduction.h"

#include <gtest/gtest.h>

namespace
{
TEST(ImageReduction, EachSideIsDividedByTheFactorItself)
{
    // 6,000,000 pixels: c = 6,000,000 / 5,242,800.
    ReducedSize reduced;
    ASSERT_TRUE(ReduceLargeImage(3000, 2000, reduced));
    // c is about 1.1444: 3000 / c = 2621.4 and 2000 / c = 1747.6, both cut.
    EXPECT_EQ(reduced.width, 2621);
    EXPECT_EQ(reduced.height, 1747);
}

TEST(ImageReduction, AnImageOfExactlyTheLimitIsKept)
{
    ReducedSize reduced;
    // 65535 * 80 is 5,242,800, the limit itself; 81 rows pass it.
    EXPECT_FALSE(ReduceLargeImage(65535, 80, reduced));
    EXPECT_FALSE(ReduceLargeImage(2621, 2000, reduced));
    EXPECT_TRUE(ReduceLargeImage(65535, 81, reduced));
}
} // namespace
