/*
 * Works out the figures a chart is drawn from: where its axis ticks start, how far apart they lie,
 * and which device pixel a value lands on. Both axis conversions end in ToDeviceUnit, so rounding
 * and range limits are settled in one place.
 */
#include "reports/ChartGeometry.h"

#include <cmath>
#include <limits>

namespace
{
constexpr double firstStep = 0.00001;
constexpr int firstDecimals = 5;
constexpr double maximumSteps = 20;
} // namespace

ChartTicks ComputeTickStep(double minimum, double maximum)
{
    ChartTicks ticks{0, firstStep, firstDecimals};
    // For 0 to 100 the step grows to 10: at 1, a hundred steps would still fit. Decimals reach 0
    // on the way and stay there.
    while ((maximum - minimum) / ticks.step > maximumSteps)
    {
        ticks.step *= 10;
        if (ticks.decimals > 0)
            --ticks.decimals;
    }
    // Truncation puts the first tick below a positive minimum but above a negative one: with step
    // 10, 15 gives 10 and -15 gives -10.
    ticks.first = std::trunc(minimum / ticks.step) * ticks.step;
    return ticks;
}

int ToDeviceUnit(double value)
{
    if (std::isnan(value))
        return 0;
    // Both limits are tested before the cast, because converting an out-of-range double to int is
    // undefined.
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int ChartXToDevice(double x, int xOrigin, int leftMargin, double xScale, double xMinimum, double zoom)
{
    return ToDeviceUnit((xOrigin + leftMargin + xScale * (x - xMinimum)) * zoom);
}

int ChartYToDevice(double y, int yOrigin, int plotBottom, double yScale, double yMinimum, double zoom)
{
    return ToDeviceUnit((yOrigin + plotBottom - yScale * (y - yMinimum)) * zoom);
}

bool NextChartStep(double& value, double step)
{
    if (!(step > 0))
        return false;
    const double next = value + step;
    // A large value can absorb a small step, as 1e17 + 1 does, and the caller's loop would never
    // end.
    if (next == value)
        return false;
    value = next;
    return true;
}

bool IsUsableChartRange(double width)
{
    return std::isfinite(width) && width != 0;
}
