#pragma once
// The arithmetic of an XY chart, apart from any drawing: the value axis' tick step and
// the conversion of chart values to device coordinates,
//   x: (x origin + left margin + x scale x (x - x minimum)) x zoom
//   y: (y origin + plot bottom - y scale x (y - y minimum)) x zoom
// truncated toward zero. A result beyond the 32-bit range stops at its end, and one
// that is not a number is 0, so an infinite scale never turns into an arbitrary integer.

// The ticks of a value axis: the first tick, the distance between ticks and the
// decimals their texts show.
struct ChartTicks
{
    double first = 0;
    double step = 0;
    int decimals = 0;
};

// The step starts at 0.00001 with 5 decimals and grows tenfold, one decimal fewer each
// time (never below 0), while more than 20 steps fit into the range; the first tick is
// the minimum divided by the step, truncated toward zero, times the step.
ChartTicks ComputeTickStep(double minimum, double maximum);

int ChartXToDevice(double x, int xOrigin, int leftMargin, double xScale, double xMinimum, double zoom);
int ChartYToDevice(double y, int yOrigin, int plotBottom, double yScale, double yMinimum, double zoom);

// The value truncated toward zero, clamped to the 32-bit range; 0 for not a number.
int ToDeviceUnit(double value);

// The next value of a loop that walks from a start by a step, or false when the step
// no longer moves the value (0, negative, not a number, or below the value's precision).
bool NextChartStep(double& value, double step);

// True for the width of a range that a chart can divide by: finite and not 0.
bool IsUsableChartRange(double width);
