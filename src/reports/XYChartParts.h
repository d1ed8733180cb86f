#pragma once
// The values an XY chart model holds besides its point series: horizontal bands, curves
// of a function and labelled markers. Chart values are the model's own units; the
// y of a band is a share of its range.

#include "platform/CString.h"
#include "platform/WinTypes.h"

#include <functional>

// A horizontal band from the chart's band start to its x maximum, between the shares
// (upper - range minimum) / (range maximum - range minimum) and the same of lower.
struct CYBereich
{
    COLORREF colour = 0;
    double upper = 0;
    double lower = 0;
    double rangeMinimum = 0;
    double rangeMaximum = 1;
};

// The curve of a function from start to end in steps; with xOfY set the function gives
// x for y, and the drawing writes the model's zoom into zoom first.
struct CFunktion
{
    std::function<double(double)> function;
    double start = 0;
    double end = 0;
    double step = 1;
    COLORREF colour = 0;
    // In line-width units of the chart.
    int lineWidth = 1;
    bool xOfY = false;
    double zoom = 1;
};

// A label at a chart point, left- or right-aligned, or in a box below and right of the
// point with a line to it.
struct CXYMarker
{
    double x = 0;
    double y = 0;
    CString label;
    COLORREF colour = 0;
    bool boxed = false;
    bool rightAligned = false;
};
