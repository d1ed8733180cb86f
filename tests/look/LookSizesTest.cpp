// The ribbon's sizes at a window's resolution: MulDivide(size, dpi, 96), halves rounded up.
#include "look/LookSizes.h"

#include <gtest/gtest.h>

namespace
{
TEST(LookSizes, RibbonImagesAndApplicationButtonFollowTheResolution)
{
    const struct
    {
        int dpi;
        int small, large;
        LONG buttonWidth, buttonHeight;
    } cases[] = {
        {96, 16, 32, 58, 24},
        {120, 20, 40, 73, 30}, // 72.5 rounds up
        {144, 24, 48, 87, 36},
        {192, 32, 64, 116, 48},
    };
    for (const auto& c : cases)
    {
        const RibbonImagePixels images = RibbonImagePixelsFor(c.dpi);
        EXPECT_EQ(images.Small, c.small) << c.dpi;
        EXPECT_EQ(images.Large, c.large) << c.dpi;
        EXPECT_EQ(ApplicationButtonSize(c.dpi), CSize(c.buttonWidth, c.buttonHeight)) << c.dpi;
    }
}
} // namespace
