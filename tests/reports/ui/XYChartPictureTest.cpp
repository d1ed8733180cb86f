// An XY chart drawn through the device context on the wx canvas over a memory bitmap
// of 1280 x 800, as a report's chart is drawn on screen and paper: two series with their
// value axes, a band, a curve, the reading line with its legend and two markers. The
// picture is written to xy_chart.png in the build folder for a reviewer.
#include "../RecordingChartModel.h"
#include "support/ImagePixels.h"

#include "foundation/text/numbers/LocaleFacts.h"
#include "platform/Arrays.h"
#include "platform/DC.h"
#include "platform/wx/WxDrawingCanvas.h"
#include "reports/CheckedMath.h"
#include "reports/Punkt.h"
#include "reports/Punkttabelle.h"
#include "reports/XYChartDrawing.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cmath>
#include <cstdlib>

namespace
{
constexpr int pictureWidth = 1280;
constexpr int pictureHeight = 800;

// The pixels of the rectangle within the distance of the colour.
int PixelsNear(const wxImage& image, const wxRect& rect, unsigned char red, unsigned char green,
               unsigned char blue)
{
    // Each channel must differ by less than 40: for (200, 0, 0) a pixel of (170, 30, 30) counts,
    // one of (160, 0, 0) does not. GetRight and GetBottom are the last pixels inside, so the last
    // column and row are left out.
    int count = 0;
    for (int y = rect.y; y < rect.GetBottom(); ++y)
        for (int x = rect.x; x < rect.GetRight(); ++x)
            if (std::abs(image.GetRed(x, y) - red) < 40 && std::abs(image.GetGreen(x, y) - green) < 40 &&
                std::abs(image.GetBlue(x, y) - blue) < 40)
                ++count;
    return count;
}

void AddPoints(CPunkttabelle& table, const double* values, int count)
{
    // The index serves as the x value: 13 values stand at months 0 to 12, which matches the
    // model's x range.
    for (int month = 0; month < count; ++month)
        table.GetPoints()->Add(new CPunkt(month, values[month])); // the table's
}

TEST(XYChartPicture, TheChartIsDrawnOnTheWxCanvas)
{
    // Fixes the number format of the axis texts for the whole test, whatever the machine's locale
    // is.
    ScopedLocaleOverride german(L"de-DE");
    const double sales[] = {0.20, 0.35, 0.30, 0.45, 0.55, 0.50, 0.62, 0.70, 0.66, 0.78, 0.85, 0.90, 0.88};
    const double costs[] = {0.10, 0.15, 0.20, 0.22, 0.28, 0.25, 0.30, 0.33, 0.31, 0.36, 0.40, 0.42, 0.45};
    CPunkttabelle salesTable;
    salesTable.SetName(L"Umsatz");
    salesTable.SetColour(RGB(200, 0, 0));
    salesTable.SetLineWidth(3);
    salesTable.SetValueMaximum(250);
    AddPoints(salesTable, sales, 13);
    CPunkttabelle costTable;
    costTable.SetName(L"Kosten");
    costTable.SetColour(RGB(90, 140, 230));
    costTable.SetFillFlag(1);
    costTable.SetValueMaximum(120);
    AddPoints(costTable, costs, 13);

    const RECT rect{40, 40, 1240, 760};
    CRecordingChartModel model;
    model.xOrigin = rect.left;
    model.leftMargin = 140;
    model.rightMargin = 40;
    model.topMargin = 60;
    model.bottomMargin = 40;
    model.xMinimum = 0;
    model.xMaximum = 12;
    model.yMinimum = 0;
    model.yMaximum = 1;
    model.bandStartX = 0;
    model.bands.push_back({.colour = RGB(215, 240, 215), .upper = 0.8, .lower = 0.6});
    // Rises from 0 at month 0 through 0.3 at month 3 to 0.6 at month 12, in 48 steps of 0.25.
    model.curves.push_back({.function = [](double x) { return CheckedSqrt(x / 12) * 0.6; },
                            .start = 0,
                            .end = 12,
                            .step = 0.25,
                            .colour = RGB(150, 0, 150),
                            .lineWidth = 2});
    // The model holds plain pointers, so both tables have to outlive the drawing.
    model.tables = {&costTable, &salesTable};
    model.readingLineShown = 1;
    model.readingLineBottomGap = 40;
    model.markers.push_back(
        {.x = 10.5, .y = 0.92, .label = L"Ziel erreicht", .colour = RGB(0, 110, 0), .boxed = true});
    model.markers.push_back({.x = 0.2, .y = 0.05, .label = L"Start", .colour = RGB(0, 0, 0)});
    model.oneAxisPerSeries = 1;

    wxBitmap bitmap(pictureWidth, pictureHeight, 24);
    {
        // The inner block ends the canvas and its contexts before the bitmap is read. The bitmap
        // is also deselected first, since it must not be in use when it is converted.
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        CWxDrawingCanvas canvas(
            memory,
            CanvasDeviceFacts{.dpiX = 96, .dpiY = 96, .width = pictureWidth, .height = pictureHeight});
        CDC dc(&canvas);
        // The reading line at month 7.5; the scale is the one the drawing computes.
        const double xScale = (rect.right - rect.left - 140 - 40) / 12.0;
        // The scale is (1200 - 180) / 12 = 85 pixels a month, so the line stands at 40 + 140 +
        // 637.5, cut to 817. That is right of the chart's middle at 640, which puts the legend on
        // its left.
        model.readingLineX = static_cast<int>(rect.left + 140 + xScale * 7.5);
        DrawXYChart(model, dc, rect);
        memory.SelectObject(wxNullBitmap);
    }
    const wxImage image = bitmap.ConvertToImage();
    ASSERT_TRUE(image.SaveFile(wxT("xy_chart.png"), wxBITMAP_TYPE_PNG));

    // The plot is what the margins leave of the chart: it starts at (180, 100) and is 1020 x 620
    // pixels. The limits below lie far under the full areas, because the shapes cover each other
    // and edges are blended.
    const wxRect plot(rect.left + 140, rect.top + 60, 1200 - 180, 720 - 100);
    EXPECT_GT(PixelsNear(image, plot, 215, 240, 215), 10000) << "the band";
    EXPECT_GT(PixelsNear(image, plot, 90, 140, 230), 10000) << "the filled costs";
    EXPECT_GT(PixelsNear(image, plot, 200, 0, 0), 500) << "the sales line";
    EXPECT_GT(PixelsNear(image, plot, 150, 0, 150), 300) << "the curve";
    // Of the three columns PixelsNear visits two, the line's own and the one before it. A dashed
    // line fills only part of the 620 rows, hence the low limit.
    EXPECT_GT(PixelsNear(image, wxRect(model.readingLineX - 1, plot.y, 3, plot.height), 0, 0, 0), 100)
        << "the dashed reading line";
    // With the line at 817 this is the strip from x = 649 to 799.
    EXPECT_GT(DarkPixels(image, wxRect(model.readingLineX - 18 - 150, rect.top + 10, 150, 40)), 20)
        << "the legend left of the reading line, which stands in the right half";
    // Reaches 40 pixels to either side of the plot's left edge at x = 180.
    EXPECT_GT(DarkPixels(image, wxRect(rect.left + 100, plot.y, 80, plot.height)), 200)
        << "the value axes with their ticks";
    // The drawing has to leave its mark on the table reset when it is done.
    EXPECT_EQ(salesTable.GetBeingDrawn(), 0);
}
} // namespace
