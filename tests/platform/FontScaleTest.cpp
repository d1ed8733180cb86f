/*
 * Checks the conversion of a percentage into a font scale and, apart from it, that the stored
 * factor reads back as it was set.
 */
#include "platform/FontScale.h"

#include <gtest/gtest.h>

#include <limits>

TEST(FontScaleTest, PercentAboveZeroIsDividedByHundredElseTheScaleIsOne)
{
    const struct
    {
        double percent;
        double scale;
    } cases[] = {
        {100.0, 1.0},
        {125.5, 1.255},
        {50.0, 0.5},
        {0.0, 1.0},
        {-20.0, 1.0},
        {std::numeric_limits<double>::quiet_NaN(), 1.0},
        {std::numeric_limits<double>::infinity(), 1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FontScaleFromPercent(c.percent), c.scale) << c.percent;
}

TEST(FontScaleTest, FactorIsOneAtStartAndKeepsWhatIsSet)
{
    EXPECT_EQ(GetFontScaleFactor(), 1.0);
    SetFontScaleFactor(1.25);
    EXPECT_EQ(GetFontScaleFactor(), 1.25);
    // The factor outlives this test, so it goes back to the 1.0 that the first check expects.
    SetFontScaleFactor(1.0);
}
