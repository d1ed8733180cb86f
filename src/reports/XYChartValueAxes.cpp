// The value axes of an XY chart: one per distinct value range of its point series.

#include "foundation/text/numbers/NumberTexts.h"
#include "platform/DC.h"
#include "reports/ChartGeometry.h"
#include "reports/Punkttabelle.h"
#include "reports/XYChartDrawing.h"
#include "reports/XYChartModel.h"
#include "reports/XYChartScopes.h"

#include <vector>

namespace
{
// Device units between two axes.
constexpr int axisSpacing = 60;
// A tick step below the values' precision would never reach the range's end.
constexpr int maximumTicks = 1000;

using Tables = std::vector<CPunkttabelle*>;

bool SameRange(const CPunkttabelle& one, const CPunkttabelle& other)
{
    return one.GetValueMinimum() == other.GetValueMinimum() &&
           one.GetValueMaximum() == other.GetValueMaximum();
}

bool RangeDrawnBefore(const Tables& tables, size_t k)
{
    for (size_t j = 0; j < k; ++j)
        if (tables[j] != nullptr && SameRange(*tables[j], *tables[k]))
            return true;
    return false;
}

// What every axis of one drawing shares.
struct AxisFrame
{
    int zeroWidth;
    int letterHeight;
    // The arrow's size.
    int arrow;
};

void DrawTicks(IXYChartModel& model, CDC& dc, const CPunkttabelle& table, int x, int top,
               const AxisFrame& frame)
{
    const double minimum = table.GetValueMinimum();
    const double maximum = table.GetValueMaximum();
    const double step = model.GetTickStep();
    if (!(step > 0) || !IsUsableChartRange(maximum - minimum))
        return;
    dc.SetTextAlign(TA_RIGHT);
    double t = model.GetTickFirstValue();
    for (int tick = 0; tick < maximumTicks && t < maximum; ++tick)
    {
        const int y = DeviceY(model, (t - minimum) / (maximum - minimum));
        // Ticks only below the arrow's tip.
        if (y > top)
        {
            dc.MoveTo(x - frame.arrow, y);
            dc.LineTo(x + frame.arrow, y);
            dc.TextOut(x - frame.letterHeight / 2, y - frame.letterHeight / 2,
                       DoubleStr(t, model.GetTickDecimals(), L""));
        }
        if (!NextChartStep(t, step))
            break;
    }
}

// The axis of table k at device x, its top lowered by drop.
void DrawAxis(IXYChartModel& model, CDC& dc, const Tables& tables, size_t k, int x, int drop,
              const AxisFrame& frame)
{
    const CPunkttabelle& table = *tables[k];
    const ChartTicks ticks = ComputeTickStep(table.GetValueMinimum(), table.GetValueMaximum());
    model.SetTickFirstValue(ticks.first);
    model.SetTickStep(ticks.step);
    model.SetTickDecimals(ticks.decimals);
    const int rangeTop = DeviceY(model, 1);
    dc.SetTextAlign(TA_LEFT);
    for (size_t t = k + 1; t < tables.size(); ++t)
        if (tables[t] != nullptr && SameRange(*tables[t], table))
            dc.TextOut(x + frame.zeroWidth, rangeTop + static_cast<int>(t - k) * frame.letterHeight,
                       tables[t]->GetName());
    const int top = ToDeviceUnit(rangeTop + 1.2 * drop);
    dc.MoveTo(x, DeviceY(model, 0));
    dc.LineTo(x, top);
    dc.LineTo(x + frame.arrow, top + frame.arrow);
    dc.MoveTo(x, top);
    dc.LineTo(x - frame.arrow, top + frame.arrow);
    DrawTicks(model, dc, table, x, top, frame);
    dc.SetTextAlign(TA_LEFT);
    dc.TextOut(x + frame.zeroWidth / 2, top, table.GetName());
}
} // namespace

void DrawValueAxes(IXYChartModel& model, CDC& dc)
{
    const double xMinimum = model.GetXMinimum();
    const double xMaximum = model.GetXMaximum();
    // The axes stand at x 0 when the x range holds it, else at its left end.
    const double a = xMinimum < 0 && xMaximum > 0 ? 0 : xMinimum;
    const CChartPen pen(dc, PS_SOLID, model.GetLineWidthUnit(), RGB(0, 0, 0));
    const CChartFont font(dc, L"Arial", ChartPointFontHeight(dc, 10));
    const CChartTextState textState(dc);
    const CSize zero = dc.GetTextExtent(L"0");
    const AxisFrame frame{zero.cx, zero.cy, zero.cy / 4};
    const Tables* pTables = model.GetPointTables();
    if (pTables == nullptr)
        return;
    int shift = 0;
    int drop = 0;
    for (size_t k = 0; k < pTables->size(); ++k)
    {
        if (CPunkttabelle* pTable = (*pTables)[k])
        {
            const CPointTablePass pass(*pTable);
            if (!pTable->GetOwnAxisOff() && !RangeDrawnBefore(*pTables, k))
            {
                DrawAxis(model, dc, *pTables, k, DeviceX(model, a) + shift, drop, frame);
                shift += axisSpacing;
            }
        }
        drop += frame.letterHeight;
    }
}
