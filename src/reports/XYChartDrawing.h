#pragma once
// An XY chart model drawn into a rectangle of a device context. The drawing holds the
// chart mutex throughout and each point series' lock while it reads the series' points;
// both are given back on every way out, exceptions of the model included.
//
// In order: the scales from the rectangle and the ranges, the shifts raised by the
// rectangle's corner, the line-width unit and the plot bottom; begin drawing (false:
// nothing more), the first and second hook, the bands, the curves, the point series,
// the reading line with its legend, the third, fourth and fifth hook, the value axes
// (or the model's value-axis hook), the markers; the shifts lowered again; end drawing.
// A chart whose x or y range is empty or not finite draws nothing between begin and
// end drawing.

#include "platform/Geometry.h"

class CDC;
class IXYChartModel;

void DrawXYChart(IXYChartModel& model, CDC& dc, const RECT& rect);

// One value axis per distinct value range of the point series, left to right 60 units
// apart, with the names of the series that share it, its ticks (at most 1000) and an arrow.
void DrawValueAxes(IXYChartModel& model, CDC& dc);
