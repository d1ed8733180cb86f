/*
 * Draws a chart in layers, later ones over earlier ones, from the values and hooks of a model. The
 * entry function first writes the scales, shifts, line-width unit and plot bottom into the model;
 * the helpers then turn chart values into device units through DeviceX and DeviceY, which read
 * them back. So no helper may run before that setup. Pens, fonts, locks and shifts are held by
 * scope objects, which lets the helpers return early without cleaning up.
 */
#include "reports/XYChartDrawing.h"

#include "foundation/text/numbers/NumberTexts.h"
#include "platform/DC.h"
#include "reports/ChartGeometry.h"
#include "reports/Punkttabelle.h"
#include "reports/UseXYDiagramm.h"
#include "reports/XYChartModel.h"
#include "reports/XYChartScopes.h"

namespace
{
// The line-width unit is the height of "0" in sixteenths.
constexpr int unitsPerLetter = 16;
// The reading line and its legend start this far below the top of the chart.
constexpr int readingLineTop = 10;
constexpr int pointRadius = 2;
constexpr int labelOffset = 2;

// The legend's font height: 8 points on a screen; on a printer a ninth of an inch, or
// 10 units when the printer's context is scaled freely.
LONG LegendFontHeight(const CDC& dc)
{
    // The heights are negative, which asks GDI for a character height rather than a cell height. A
    // printer with 600 units per inch gives -66.
    if (!dc.IsPrinting())
        return ChartPointFontHeight(dc, 8);
    if (dc.GetMapMode() == MM_ANISOTROPIC)
        return -10;
    return -(dc.GetDeviceCaps(LOGPIXELSY) / 9);
}

void DrawBands(IXYChartModel& model, CDC& dc)
{
    const std::vector<CYBereich>* pBands = model.GetBands();
    if (pBands == nullptr)
        return;
    for (const CYBereich& band : *pBands)
    {
        // Upper and lower are turned into shares of the band's own range before scaling: 150 in a
        // range of 0 to 200 is drawn at y 0.75. The pen has the fill's colour, so the band shows
        // no separate outline.
        const double range = band.rangeMaximum - band.rangeMinimum;
        // A band without a range has no place on the chart.
        if (!IsUsableChartRange(range))
            continue;
        const CChartPen pen(dc, PS_SOLID, 1, band.colour);
        const CChartBrush brush(dc, band.colour);
        dc.Rectangle(
            DeviceX(model, model.GetBandStartX()), DeviceY(model, (band.upper - band.rangeMinimum) / range),
            DeviceX(model, model.GetXMaximum()), DeviceY(model, (band.lower - band.rangeMinimum) / range));
    }
}

void DrawCurve(IXYChartModel& model, CDC& dc, CFunktion& curve)
{
    const CChartPen pen(dc, PS_SOLID, curve.lineWidth * model.GetLineWidthUnit(), curve.colour);
    // Calling an empty std::function would throw.
    if (!curve.function)
        return;
    // Written into the model's own curve, where it remains after the drawing; this is why the
    // curves are not const here.
    if (curve.xOfY)
        curve.zoom = model.GetZoom();
    // Evaluates the function at v and swaps the axes for an xOfY curve, so the loop below serves
    // both kinds.
    const auto moveOrLine = [&](double v, bool line)
    {
        const double f = curve.function(v);
        const int x = curve.xOfY ? DeviceX(model, f) : DeviceX(model, v);
        const int y = curve.xOfY ? DeviceY(model, v) : DeviceY(model, f);
        if (line)
            dc.LineTo(x, y);
        else
            dc.MoveTo(x, y);
    };
    // The loop draws to the start point again and then to each further step below end; end itself
    // is not sampled. From 0 to 1 in steps of 0.25 the last point is at 0.75. With end at or
    // before start nothing is drawn.
    moveOrLine(curve.start, false);
    // A step that does not move v draws the start point alone.
    for (double v = curve.start; v < curve.end;)
    {
        moveOrLine(v, true);
        if (!NextChartStep(v, curve.step))
            break;
    }
}

void DrawCurves(IXYChartModel& model, CDC& dc)
{
    if (std::vector<CFunktion>* pCurves = model.GetCurves())
        for (CFunktion& curve : *pCurves)
            DrawCurve(model, dc, curve);
}

void DrawPointTable(IXYChartModel& model, CDC& dc, CPunkttabelle& table)
{
    // Declared first, so the series stays locked until the pen is released and the last point has
    // been read.
    const CPointTablePass pass(table);
    const CChartPen pen(dc, PS_SOLID, table.GetLineWidth() * model.GetLineWidthUnit(), table.GetColour());
    const int count = table.GetPointCount();
    const double base = table.GetBaseValue();
    // Sets where the first line begins: at the unaveraged value of point 0, raised by the base
    // value.
    if (count > 0)
        dc.MoveTo(DeviceX(model, table.GetPointX(0)), DeviceY(model, table.GetPointY(0) + base));
    for (int i = 0; i < count; ++i)
    {
        const double smoothed = base + table.GetMovingAverage(i, model.GetMovingAverageWindow());
        // Fills the strip between the previous point and this one down to y 0, hence not for the
        // first point. The corners use the plain point values, without average or base. Polygon
        // does not move the current position, so the line below still continues from the previous
        // point.
        if (table.GetFillFlag() && i > 0)
        {
            const CChartBrush brush(dc, table.GetColour());
            const LONG x0 = DeviceX(model, table.GetPointX(i - 1));
            const LONG x1 = DeviceX(model, table.GetPointX(i));
            const LONG zero = DeviceY(model, 0);
            const POINT corners[] = {{x0, zero},
                                     {x0, DeviceY(model, table.GetPointY(i - 1))},
                                     {x1, DeviceY(model, table.GetPointY(i))},
                                     {x1, zero},
                                     {x0, zero}};
            dc.Polygon(corners, 5);
        }
        const int x = DeviceX(model, table.GetPointX(i));
        const int y = DeviceY(model, smoothed);
        if (table.GetLineFlag())
            dc.LineTo(x, y);
        else
            dc.Ellipse(x - pointRadius, y - pointRadius, x + pointRadius, y + pointRadius);
        if (model.GetLabelPoints())
            dc.TextOut(x + labelOffset, y + labelOffset, table.GetName());
    }
}

void DrawPointTables(IXYChartModel& model, CDC& dc)
{
    if (const std::vector<CPunkttabelle*>* pTables = model.GetPointTables())
        for (CPunkttabelle* pTable : *pTables)
            if (pTable != nullptr)
                DrawPointTable(model, dc, *pTable);
}

// The first point at or right of the device x; -1 without one.
int FirstPointFrom(IXYChartModel& model, const CPunkttabelle& table, int x)
{
    // Takes the first match in index order, so it is the nearest point to the right only if the
    // points ascend in x. Comparing device units lets a point that falls on the same unit as the
    // line count.
    for (int i = 0; i < table.GetPointCount(); ++i)
        if (DeviceX(model, table.GetPointX(i)) >= x)
            return i;
    return -1;
}

void DrawReadingLine(IXYChartModel& model, CDC& dc, const RECT& rect)
{
    // Measured before the legend font is selected, so the row spacing follows the font the context
    // came with.
    const int letterHeight = dc.GetTextExtent(L"0").cy;
    const int x = model.GetReadingLineX();
    const int top = model.GetYShift() + readingLineTop;
    {
        // GDI dashes only thin pens, hence width 0. The block gives the pen back before the legend
        // selects its own.
        const CChartPen dashed(dc, PS_DASH, 0, RGB(0, 0, 0));
        dc.MoveTo(x, top);
        dc.LineTo(x, rect.bottom - model.GetReadingLineBottomGap());
    }
    const std::vector<CPunkttabelle*>* pTables = model.GetPointTables();
    if (pTables == nullptr)
        return;
    const CChartFont font(dc, L"Verdana", LegendFontHeight(dc));
    const CChartTextState textState(dc);
    // Right of the middle the legend stands left of the line, so that it stays inside.
    const bool leftOfLine = rect.left + (rect.right - rect.left) / 2 < x;
    // Mirrors the legend's offsets. In a rectangle from 0 to 400 a line at x 250 gives -1: the
    // sample stroke runs from 244 to 234 and the text ends at 232.
    const int side = leftOfLine ? -1 : 1;
    int y = top;
    for (CPunkttabelle* pTable : *pTables)
    {
        if (pTable == nullptr)
            continue;
        const CPointTablePass pass(*pTable);
        if (pTable->GetName().IsEmpty() || pTable->GetPointCount() == 0)
            continue;
        const int point = FirstPointFrom(model, *pTable, x);
        if (point < 0)
            continue;
        // The point's y is taken as a share of the series' value range: 0.25 between 20 and 80
        // reads 35.
        const double value =
            pTable->GetValueMinimum() +
            (pTable->GetValueMaximum() - pTable->GetValueMinimum()) * pTable->GetPointY(point);
        // The integer division gives 0 for letters lower than 16 units; GDI draws a pen of width 0
        // one pixel wide.
        const CChartPen pen(dc, PS_SOLID, pTable->GetLineWidth() * (letterHeight / unitsPerLetter),
                            pTable->GetColour());
        dc.MoveTo(x + side * 6, y + letterHeight / 2);
        dc.LineTo(x + side * 16, y + letterHeight / 2);
        dc.SetTextAlign(leftOfLine ? TA_RIGHT : TA_LEFT);
        dc.TextOut(x + side * 18, y, pTable->GetName() + L":" + DoubleStr(value, 2, L""));
        // Reached only by series that wrote a row, so skipped ones leave no gap.
        y += letterHeight + 2;
    }
}

void DrawMarkers(IXYChartModel& model, CDC& dc)
{
    const std::vector<CXYMarker>* pMarkers = model.GetMarkers();
    if (pMarkers == nullptr)
        return;
    const int unit = model.GetLineWidthUnit();
    const CChartFont font(dc, L"Arial", ChartPointFontHeight(dc, unit * 10));
    const CChartTextState textState(dc);
    // Keeps the labels from blanking out the chart behind them; textState puts the old mode back.
    dc.SetBkMode(TRANSPARENT);
    for (const CXYMarker& marker : *pMarkers)
    {
        const CChartPen pen(dc, PS_SOLID, unit, marker.colour);
        const int x = DeviceX(model, marker.x);
        const int y = DeviceY(model, marker.y);
        if (!marker.boxed)
        {
            dc.SetTextAlign(marker.rightAligned ? TA_RIGHT : TA_LEFT);
            dc.TextOut(x, y, marker.label);
            dc.SetTextAlign(TA_LEFT);
            continue;
        }
        const CSize extent = dc.GetTextExtent(marker.label);
        // The box is sized from the measured label: an extent of 40 by 12 gives 50 by 14, with its
        // corner 7 units from the point.
        dc.Rectangle(x + 7, y + 7, x + 7 + extent.cx + 10, y + 7 + extent.cy + 2);
        dc.MoveTo(x, y);
        // LineTo leaves out its end point, so aiming one unit further makes the line meet the
        // box's corner.
        dc.LineTo(x + 8, y + 8);
        dc.SetTextAlign(TA_LEFT);
        dc.TextOut(x + 13, y + 8, marker.label);
    }
}
} // namespace

void DrawXYChart(IXYChartModel& model, CDC& dc, const RECT& rect)
{
    // Taken before the first write to the model and, being declared first, released last, after
    // the shifts are lowered.
    const CUseXYDiagramm chartLock;
    const double xRange = model.GetXMaximum() - model.GetXMinimum();
    const double yRange = model.GetYMaximum() - model.GetYMinimum();
    // An empty range would make the scale infinite.
    const bool drawable = IsUsableChartRange(xRange) && IsUsableChartRange(yRange);
    if (drawable)
    {
        // A width of 600 with margins of 50 and 20 and an x range of 10 gives 53 units per x unit.
        // Without a usable range the model keeps its earlier scales.
        model.SetXScale((rect.right - rect.left - model.GetLeftMargin() - model.GetRightMargin()) / xRange);
        model.SetYScale((rect.bottom - rect.top - model.GetTopMargin() - model.GetBottomMargin()) / yRange);
    }
    CChartShifts shifts(model, rect);
    model.SetLineWidthUnit(dc.GetTextExtent(L"0").cy / unitsPerLetter);
    // Needs the raised y shift, so it must follow the shifts: with top 100, bottom 500, shift 0
    // before and margin 40 it is 400 + 100 - 40 = 460.
    model.SetPlotBottom(rect.bottom - rect.top + model.GetYShift() - model.GetBottomMargin());
    // On this way out EndDrawing is not called; the destructor of shifts lowers them.
    if (!model.BeginDrawing(&dc, rect))
        return;
    if (drawable)
    {
        model.FirstDrawingHook(&dc);
        model.SecondDrawingHook(&dc);
        DrawBands(model, dc);
        DrawCurves(model, dc);
        DrawPointTables(model, dc);
        if (model.GetReadingLineShown())
            DrawReadingLine(model, dc, rect);
        const int value = model.ThirdDrawingHook(&dc, rect);
        model.FourthDrawingHook(&dc, rect, value);
        model.FifthDrawingHook(&dc);
        if (model.GetOneAxisPerSeries())
            DrawValueAxes(model, dc);
        else
            model.ValueAxisHook(&dc);
        DrawMarkers(model, dc);
    }
    // Lowered by hand so that EndDrawing already sees the model's own shifts; the destructor then
    // does nothing.
    shifts.Restore();
    model.EndDrawing(&dc, rect);
}
