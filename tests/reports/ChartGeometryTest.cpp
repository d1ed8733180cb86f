// The arithmetic of the XY chart: tick steps, chart values as device coordinates, loop
// steps that stop, and the square root that fails quietly.
#include "reports/ChartGeometry.h"
#include "reports/CheckedMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// This equals nothing, not even itself, so no expected value below is nan; where it goes in, a
// plain number or false must come out.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(ChartTicks, TheStepGrowsTenfoldUntilAtMostTwentyFit)
{
    // The step starts at 0.00001 and grows tenfold while more than twenty steps fit the range: in
    // 0 to 0.0002 exactly twenty fit and it stays, in 0 to 0.0003 thirty would and it becomes
    // 0.0001. The first tick is the minimum cut toward zero to a multiple of the step, so -0.37
    // gives -0.3 and 25 with step 100 gives 0.
    const struct
    {
        double minimum;
        double maximum;
        double step;
        int decimals;
        double first;
    } cases[] = {
        {0, 100, 10, 0, 0},
        {0, 1, 0.1, 1, 0},
        {-0.37, 0.5, 0.1, 1, -0.3},
        {0, 0.0002, 0.00001, 5, 0},
        {0, 0.0003, 0.0001, 4, 0},
        {25, 475, 100, 0, 0},
        {130, 170, 10, 0, 130},
        {0, 1e7, 1e6, 0, 0},
        // An empty range keeps the first step; so does a range that is not a number.
        {1e20, 1e20 + 1, 0.00001, 5, 1e20},
        {0, 0, 0.00001, 5, 0},
    };
    for (const auto& c : cases)
    {
        const ChartTicks ticks = ComputeTickStep(c.minimum, c.maximum);
        EXPECT_NEAR(ticks.step, c.step, c.step * 1e-9) << c.minimum << " " << c.maximum;
        EXPECT_EQ(ticks.decimals, c.decimals) << c.minimum << " " << c.maximum;
        // The added 1e-12 leaves room for rounding where the expected first tick is 0 and the
        // relative part vanishes.
        EXPECT_NEAR(ticks.first, c.first, std::abs(c.first) * 1e-9 + 1e-12) << c.minimum << " " << c.maximum;
    }
    const ChartTicks notANumber = ComputeTickStep(0, nan);
    EXPECT_EQ(notANumber.step, 0.00001);
    const ChartTicks infinite = ComputeTickStep(0, inf);
    EXPECT_FALSE(std::isfinite(infinite.step)) << "ends once the step is as large as the range";
}

TEST(ChartCoordinates, ValuesBecomeDeviceUnitsTruncatedTowardZero)
{
    // (5 + 10 + 2 x (4 - 1)) x 1.5 = 31.5
    EXPECT_EQ(ChartXToDevice(4, 5, 10, 2, 1, 1.5), 31);
    // (0 + 0 + 2 x (-4 - 1)) x 1.5 = -15
    EXPECT_EQ(ChartXToDevice(-4, 0, 0, 2, 1, 1.5), -15);
    // Cutting toward zero gives -4 where rounding down would give -5.
    EXPECT_EQ(ChartXToDevice(-4.3, 0, 0, 1, 0, 1), -4);
    // (3 + 200 - 100 x (0.25 - 0)) x 2 = 356
    EXPECT_EQ(ChartYToDevice(0.25, 3, 200, 100, 0, 2), 356);
    // 100 - 33.3 is 66.7, cut to 66 rather than rounded to 67.
    EXPECT_EQ(ChartYToDevice(0.333, 0, 100, 100, 0, 1), 66);
}

TEST(ChartCoordinates, ValuesBeyondTheIntegersStopAtTheirEnds)
{
    // C++ leaves the conversion of a double outside the int range undefined, so the value has to
    // be clamped before it is converted.
    const struct
    {
        double value;
        int device;
    } cases[] = {
        {inf, std::numeric_limits<int>::max()},
        {-inf, std::numeric_limits<int>::min()},
        {1e12, std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min()},
        {nan, 0},
        {-2.9, -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToDeviceUnit(c.value), c.device) << c.value;
    EXPECT_EQ(ChartXToDevice(4, 0, 0, inf, 1, 1), std::numeric_limits<int>::max());
    EXPECT_EQ(ChartYToDevice(nan, 0, 0, 1, 0, 1), 0);
}

TEST(ChartRanges, OnlyAFiniteWidthOtherThanZeroDivides)
{
    EXPECT_TRUE(IsUsableChartRange(1));
    EXPECT_TRUE(IsUsableChartRange(-3));
    EXPECT_FALSE(IsUsableChartRange(0));
    EXPECT_FALSE(IsUsableChartRange(inf));
    EXPECT_FALSE(IsUsableChartRange(nan));
}

TEST(ChartSteps, AStepThatDoesNotMoveTheValueEndsTheLoop)
{
    // Doubles near 1e20 lie 16384 apart, so adding 1000 rounds back to the same value and a loop
    // on it would not end; 1e5 is enough to move it. A refused step leaves the value as it was.
    const struct
    {
        double value;
        double step;
        bool moves;
    } cases[] = {
        {0, 1, true}, {0, 0, false}, {0, -1, false}, {0, nan, false}, {1e20, 1000, false}, {1e20, 1e5, true},
    };
    for (const auto& c : cases)
    {
        double value = c.value;
        EXPECT_EQ(NextChartStep(value, c.step), c.moves) << c.value << " + " << c.step;
        EXPECT_EQ(value, c.moves ? c.value + c.step : c.value);
    }
}

TEST(CheckedSqrt, NegativeAndNotANumberGiveZero)
{
    EXPECT_EQ(CheckedSqrt(16), 4);
    EXPECT_EQ(CheckedSqrt(0), 0);
    // A plain square root would give nan here, which would spread through later sums.
    EXPECT_EQ(CheckedSqrt(-4), 0);
    EXPECT_EQ(CheckedSqrt(nan), 0);
    EXPECT_EQ(CheckedSqrt(inf), inf);
}
} // namespace
