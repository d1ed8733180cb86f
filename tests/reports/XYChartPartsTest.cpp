// What the XY chart draws of a model's content on the recording canvas: bands, curves,
// point series, the reading line with its legend, and markers, with their pens, brushes
// and fonts. Chart points land on (10 x, 100 - 100 y) unless a test says otherwise.
#include "ChartTestSupport.h"

#include "foundation/text/numbers/LocaleFacts.h"
#include "platform/MulDivide.h"

#include <cstdlib>
#include <limits>

namespace
{
using Points = std::vector<CanvasPoint>;

// A band's limits count as shares of its own range: 80 of 0 to 100 is 0.8 and lands on y 100 - 80
// = 20, and 20 lands on y 80. The left edge is the band start, x 2 at 20.
TEST_F(ChartTest, ABandFillsItsShareOfTheRangeFromTheBandStartToTheEnd)
{
    model.bandStartX = 2;
    model.bands.push_back(
        {.colour = RGB(0, 200, 0), .upper = 80, .lower = 20, .rangeMinimum = 0, .rangeMaximum = 100});
    // Minimum and maximum are equal here, so a share of this range would mean dividing by zero.
    model.bands.push_back(
        {.colour = RGB(0, 0, 200), .upper = 1, .lower = 0, .rangeMinimum = 4, .rangeMaximum = 4});
    Draw();
    const std::vector<CanvasCall> bands = canvas.Of(CanvasCall::DeviceRectangle);
    ASSERT_EQ(bands.size(), 1u) << "a band without a range is left out";
    EXPECT_EQ(bands[0].rect, (CanvasRect{20, 20, 100, 80}));
    EXPECT_EQ(bands[0].fill, (CanvasColour{0, 200, 0}));
    EXPECT_EQ(bands[0].outline, (CanvasColour{0, 200, 0}));
    EXPECT_EQ(bands[0].penWidth, 1);
}

// The end is exclusive: start 0, end 3 and step 1 give the points 0, 1 and 2. There are still
// three lines for three points, because the first line runs from the start point to itself.
TEST_F(ChartTest, ACurveRunsFromItsStartInStepsWhileBelowItsEnd)
{
    model.curves.push_back({.function = [](double x) { return x / 10; },
                            .start = 0,
                            .end = 3,
                            .step = 1,
                            .colour = RGB(200, 0, 0),
                            .lineWidth = 3});
    // With xOfY the parameter runs along y: at 0.5 the function gives x 5, which lands on (50,
    // 50). The zoom starts at 0 so that the 1 found after drawing must have been written by it.
    model.curves.push_back({.function = [](double y) { return 10 * y; },
                            .start = 0.5,
                            .end = 0.7,
                            .step = 0.1,
                            .colour = RGB(0, 0, 200),
                            .xOfY = true,
                            .zoom = 0});
    Draw();
    const std::vector<CanvasCall> curve = CallsIn(CanvasCall::DeviceLine, RGB(200, 0, 0));
    ASSERT_EQ(curve.size(), 3u);
    EXPECT_EQ(curve[0].points, (Points{{0, 100}, {0, 100}}));
    EXPECT_EQ(curve[1].points, (Points{{0, 100}, {10, 90}}));
    EXPECT_EQ(curve[2].points, (Points{{10, 90}, {20, 80}}));
    EXPECT_EQ(curve[0].penWidth, 3) << "three line-width units of 1";

    const std::vector<CanvasCall> sideways = CallsIn(CanvasCall::DeviceLine, RGB(0, 0, 200));
    // Adding 0.1 repeatedly is inexact, so whether a last point just below 0.7 is drawn is left
    // open; 0.5 and 0.6 are certain.
    ASSERT_GE(sideways.size(), 2u);
    EXPECT_EQ(sideways[0].points[0], (CanvasPoint{50, 50})) << "x is the function of y";
    EXPECT_EQ(model.curves[1].zoom, 1) << "the model's zoom written into the curve";
}

TEST_F(ChartTest, ACurveWhoseStepDoesNotMoveDrawsItsStartPointAlone)
{
    // Adding 0 or 1e-30 to 1e6 gives 1e6 again, so a loop that only compared with the end would
    // never stop. A step of -1 moves away from the end, and NaN compares false with everything.
    for (double step : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), 1e-30})
    {
        CRecordingCanvas plain;
        CDC plainDC(&plain);
        CRecordingChartModel chart;
        // Widens the x range so that the curve's start at 1e6 lies inside it.
        chart.xMaximum = 2e6;
        chart.curves.push_back(
            {.function = [](double) { return 0.5; }, .start = 1e6, .end = 1.5e6, .step = step});
        DrawXYChart(chart, plainDC, rect);
        const std::vector<CanvasCall> lines = plain.Of(CanvasCall::DeviceLine);
        ASSERT_EQ(lines.size(), 1u) << step;
        // Both ends are equal: the single line is the zero-length one that opens a curve.
        EXPECT_EQ(lines[0].points[0], lines[0].points[1]) << step;
    }
}

TEST_F(ChartTest, ASeriesLineStartsAtItsFirstPointAndFillsDownToZero)
{
    CPunkttabelle& table = AddTable(L"Umsatz", RGB(0, 0, 255), {{1, 0.2}, {2, 0.6}});
    table.SetFillFlag(1);
    table.SetLineWidth(2);
    Draw();
    const std::vector<CanvasCall> lines = CallsIn(CanvasCall::DeviceLine, RGB(0, 0, 255));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (Points{{10, 80}, {10, 80}}));
    EXPECT_EQ(lines[1].points, (Points{{10, 80}, {20, 40}}));
    EXPECT_EQ(lines[1].penWidth, 2);
    const std::vector<CanvasCall> fills = canvas.Of(CanvasCall::DevicePolygon);
    ASSERT_EQ(fills.size(), 1u) << "one between each two points";
    // The outline starts at zero height under the first point (y 100), goes over both points (y 80
    // and 40), returns to zero under the second and repeats the first corner to close.
    EXPECT_EQ(fills[0].points, (Points{{10, 100}, {10, 80}, {20, 40}, {20, 100}, {10, 100}}));
    EXPECT_EQ(fills[0].fill, (CanvasColour{0, 0, 255}));
}

TEST_F(ChartTest, TheSeriesLineRunsThroughTheMovingAverageAndTheFillThroughThePoints)
{
    // These values and the base are exact in binary, so the halves are exact too: 0.375 gives 62.5
    // and is drawn at 62. Less the base 0.25, the y' are 0.125, 0.375 and 0.625.
    CPunkttabelle& table = AddTable(L"Umsatz", RGB(0, 0, 255), {{0, 0.375}, {1, 0.625}, {2, 0.875}});
    table.SetBaseValue(0.25);
    table.SetFillFlag(1);
    model.movingAverageWindow = 2;
    Draw();
    const std::vector<CanvasCall> lines = CallsIn(CanvasCall::DeviceLine, RGB(0, 0, 255));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].points[0], (CanvasPoint{0, 62})) << "the first point itself, base value included";
    EXPECT_EQ(lines[0].points[1], (CanvasPoint{0, 62}));
    // The window ends at the point itself and holds min(2, index) points. At index 1 that is only
    // y' 0.375, and with the base 0.625, so y 37; at index 2 it is (0.375 + 0.625) / 2 + 0.25 =
    // 0.75, so y 25.
    EXPECT_EQ(lines[1].points[1], (CanvasPoint{10, 37})) << "one point: min(2, 1)";
    EXPECT_EQ(lines[2].points[1], (CanvasPoint{20, 25}))
        << "the mean of 0.375 and 0.625, plus the base value";
    const std::vector<CanvasCall> fills = canvas.Of(CanvasCall::DevicePolygon);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1].points, (Points{{10, 100}, {10, 62}, {20, 37}, {20, 100}, {10, 100}}))
        << "y' without the base value and without smoothing";
}

TEST_F(ChartTest, ASeriesWithoutLineHasACircleAtEachPointAndLabelsWhenAsked)
{
    AddTable(L"Kosten", RGB(0, 128, 0), {{3, 0.5}, {4, 0.25}}).SetLineFlag(0);
    model.labelPoints = 1;
    Draw();
    EXPECT_TRUE(CallsIn(CanvasCall::DeviceLine, RGB(0, 128, 0)).empty());
    const std::vector<CanvasCall> circles = canvas.Of(CanvasCall::DeviceEllipse);
    ASSERT_EQ(circles.size(), 2u);
    // The circle reaches two units each way from the point (30, 50), and the label starts at its
    // lower right corner, (32, 52).
    EXPECT_EQ(circles[0].rect, (CanvasRect{28, 48, 32, 52}));
    EXPECT_EQ(circles[1].rect, (CanvasRect{38, 73, 42, 77}));
    EXPECT_EQ(circles[0].outline, (CanvasColour{0, 128, 0}));
    const std::vector<CanvasCall> labels = canvas.Of(CanvasCall::DeviceText);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, CString(L"Kosten"));
    EXPECT_EQ(labels[0].points[0], (CanvasPoint{32, 52}));
    EXPECT_EQ(labels[1].points[0], (CanvasPoint{42, 77}));
}

// A chart 400 units wide from x 100 to 500 whose chart x 0 to 10 spans it, with the
// reading line shown; its middle is x 300.
class ReadingLineTest : public ChartTest
{
protected:
    // One chart unit is 40 device units here, so a reading line at 200 stands at chart x (200 -
    // 100) / 40 = 2.5. The points at x 3 and 8 share the value 0.125, so lines at 200, 250 and 400
    // all read 12,50.
    ReadingLineTest()
    {
        rect = {100, 50, 500, 350};
        model.xOrigin = 100;
        model.readingLineShown = 1;
        model.readingLineBottomGap = 30;
        CPunkttabelle& sales = AddTable(L"Umsatz", RGB(255, 0, 0), {{1, 0.05}, {3, 0.125}, {8, 0.125}});
        sales.SetLineWidth(3);
        // Its last point lies at device x 140, so a reading line at 200 or beyond finds nothing to
        // its right; one at 110 does.
        AddTable(L"Früh", RGB(0, 0, 255), {{0.5, 0.5}, {1, 0.6}});
        // The point at device x 460 lies right of every reading line used here, so only the
        // missing name keeps this series out of the legend.
        AddTable(L"", RGB(0, 255, 0), {{9, 0.5}});
    }

    // The legend's text, its line and where both stand.
    struct Legend
    {
        std::vector<CanvasCall> lines;
        std::vector<CanvasCall> texts;
    };
    // Only the lines are picked by colour; the texts are those of the whole legend, so their
    // number also shows which series were left out. The level stretch of the first series from x 3
    // to 8 is 200 units long and does not pass for a legend line.
    Legend LegendOf(COLORREF colour) const
    {
        Legend legend;
        // The legend's line is 10 units long and level; the series' own are not.
        for (const CanvasCall& line : CallsIn(CanvasCall::DeviceLine, colour))
            if (line.points[0].y == line.points[1].y && std::abs(line.points[0].x - line.points[1].x) == 10)
                legend.lines.push_back(line);
        for (const CanvasCall& text : canvas.Of(CanvasCall::DeviceText))
            legend.texts.push_back(text);
        return legend;
    }

    // Gives the legend's numbers their decimal comma. As a member it is in force for the whole
    // test body, Draw included.
    ScopedLocaleOverride german{L"de-DE"};
};

TEST_F(ReadingLineTest, TheLineIsDashedFromTheTopToItsGapAboveTheBottom)
{
    model.readingLineX = 200;
    Draw();
    const std::vector<CanvasCall> dashed = canvas.Of(CanvasCall::DeviceDashedLine);
    ASSERT_EQ(dashed.size(), 1u);
    EXPECT_EQ(dashed[0].points, (Points{{200, 60}, {200, 320}})) << "y shift + 10 to bottom - gap";
    EXPECT_EQ(dashed[0].outline, (CanvasColour{0, 0, 0}));
}

TEST_F(ReadingLineTest, InTheLeftHalfTheLegendStandsRightOfTheLineLeftAligned)
{
    // 250 lies right of (right - left) / 2 but left of the middle of the chart.
    for (int x : {200, 250})
    {
        // The canvas is shared by both rounds, and calls kept from the first would be counted
        // again in the second.
        canvas.calls.clear();
        model.readingLineX = x;
        Draw();
        const Legend legend = LegendOf(RGB(255, 0, 0));
        ASSERT_EQ(legend.lines.size(), 1u) << x;
        // Half the letter height of 16 below the text's top at 60, so the sample line runs level
        // with the middle of its text.
        EXPECT_EQ(legend.lines[0].points, (Points{{x + 6, 68}, {x + 16, 68}})) << x << ": y + h0 / 2";
        EXPECT_EQ(legend.lines[0].penWidth, 3) << x << ": line width x (h0 / 16)";
        ASSERT_EQ(legend.texts.size(), 1u) << x << ": the series without a point right of the line has none";
        EXPECT_EQ(legend.texts[0].text, CString(L"Umsatz:12,50")) << x;
        EXPECT_EQ(legend.texts[0].points[0], (CanvasPoint{x + 18, 60})) << x;
    }
}

TEST_F(ReadingLineTest, InTheRightHalfTheLegendStandsLeftOfTheLineRightAligned)
{
    model.readingLineX = 400;
    Draw();
    const Legend legend = LegendOf(RGB(255, 0, 0));
    ASSERT_EQ(legend.lines.size(), 1u);
    EXPECT_EQ(legend.lines[0].points, (Points{{394, 68}, {384, 68}}));
    ASSERT_EQ(legend.texts.size(), 1u);
    const CanvasCall& text = legend.texts[0];
    EXPECT_EQ(text.text, CString(L"Umsatz:12,50"));
    // The font is 11 units high and a letter is 11 / 2 = 5 wide in whole numbers. Twelve letters
    // make 60, so the text starts at 382 - 60 = 322.
    const int width = (11 / 2) * text.text.GetLength();
    EXPECT_EQ(text.points[0], (CanvasPoint{382 - width, 60})) << "ends at x - 18";
}

TEST_F(ReadingLineTest, LegendLinesFollowEachOtherByTheLetterHeight)
{
    // At chart x 0.25 the next points are x 1 of the first series, 0.05, and x 0.5 of the second,
    // 0.5; they are read as 5,00 and 50,00.
    model.readingLineX = 110;
    Draw();
    const std::vector<CanvasCall> texts = canvas.Of(CanvasCall::DeviceText);
    ASSERT_EQ(texts.size(), 2u) << "the series without a name has no line";
    EXPECT_EQ(texts[0].text, CString(L"Umsatz:5,00"));
    EXPECT_EQ(texts[1].text, CString(L"Früh:50,00"));
    EXPECT_EQ(texts[1].points[0].y, 60 + 16 + 2);
}

TEST_F(ReadingLineTest, TheLegendFontFollowsTheDevice)
{
    // On the screen 8 points follow the resolution: 8 x 96 / 72 gives 11 and 8 x 120 / 72 gives
    // 13. A printer takes a ninth of its dpi, 600 / 9 = 66, but in MM_ANISOTROPIC a fixed 10
    // whatever the dpi.
    const struct
    {
        const char* device;
        CanvasDeviceFacts facts;
        int mapMode;
        int height;
    } cases[] = {
        {"screen", {.dpiX = 96, .dpiY = 96}, MM_TEXT, -MulDivide(8, 96, 72)},
        {"screen at 120 dpi", {.dpiX = 120, .dpiY = 120}, MM_TEXT, -MulDivide(8, 120, 72)},
        {"printer", {.dpiX = 600, .dpiY = 600, .printing = true}, MM_TEXT, -(600 / 9)},
        {"printer scaled freely", {.dpiX = 600, .dpiY = 600, .printing = true}, MM_ANISOTROPIC, -10},
    };
    model.readingLineX = 200;
    for (const auto& c : cases)
    {
        CRecordingCanvas device;
        device.deviceFacts = c.facts;
        CDC deviceDC(&device);
        // Has to be set before drawing, since the two printer cases differ in nothing but the map
        // mode.
        deviceDC.SetMapMode(c.mapMode);
        DrawXYChart(model, deviceDC, rect);
        ASSERT_FALSE(device.Of(CanvasCall::DeviceText).empty()) << c.device;
        const CanvasDeviceFont font = device.Of(CanvasCall::DeviceText)[0].deviceFont;
        EXPECT_EQ(font, (CanvasDeviceFont{L"Verdana", c.height, FW_NORMAL, false})) << c.device;
    }
}

TEST_F(ChartTest, MarkersStandAtTheirPointInAnArialFontOfTenUnits)
{
    model.markers.push_back({.x = 2, .y = 0.5, .label = L"links", .colour = RGB(255, 0, 0)});
    model.markers.push_back({.x = 4, .y = 0.5, .label = L"rechts", .rightAligned = true});
    model.markers.push_back({.x = 6, .y = 0.25, .label = L"Ziel", .colour = RGB(0, 0, 255), .boxed = true});
    Draw();
    const std::vector<CanvasCall> texts = canvas.Of(CanvasCall::DeviceText);
    ASSERT_EQ(texts.size(), 3u);
    const int height = MulDivide(10, 96, 72);
    EXPECT_EQ(texts[0].deviceFont, (CanvasDeviceFont{L"Arial", -height, FW_NORMAL, false}));
    EXPECT_EQ(texts[0].points[0], (CanvasPoint{20, 50}));
    // The height is 13 and a letter 13 / 2 = 6 wide, so the six letters take 36 units and the text
    // runs from x 4 to the marker at 40.
    EXPECT_EQ(texts[1].points[0], (CanvasPoint{40 - (height / 2) * 6, 50})) << "right-aligned";
    EXPECT_EQ(texts[2].points[0], (CanvasPoint{60 + 13, 75 + 8}));

    const int labelWidth = (height / 2) * 4;
    const std::vector<CanvasCall> boxes = canvas.Of(CanvasCall::DeviceRectangle);
    ASSERT_EQ(boxes.size(), 1u);
    // With a label of 4 x 6 = 24 units this is (67, 82) to (101, 97), around a text that starts at
    // (73, 83).
    EXPECT_EQ(boxes[0].rect, (CanvasRect{60 + 7, 75 + 7, 60 + 17 + labelWidth, 75 + 9 + height}));
    EXPECT_EQ(boxes[0].outline, (CanvasColour{0, 0, 255}));
    EXPECT_EQ(boxes[0].penWidth, 1) << "one line-width unit";
    const std::vector<CanvasCall> pointer = CallsIn(CanvasCall::DeviceLine, RGB(0, 0, 255));
    ASSERT_EQ(pointer.size(), 1u);
    // The pointer leads from the marked point to one unit inside the box's upper left corner at
    // (67, 82).
    EXPECT_EQ(pointer[0].points, (Points{{60, 75}, {68, 83}}));
}

TEST_F(ChartTest, MarkersOnAPrinterScaleTheirFontByTheLineWidthUnit)
{
    CRecordingCanvas printer;
    printer.deviceFacts = {.dpiX = 600, .dpiY = 600, .width = 4800, .height = 6600, .printing = true};
    CDC printerDC(&printer);
    CFont large;
    LOGFONTW logFont;
    // The line-width unit is taken from the font selected when drawing starts: its height 48
    // without the sign, divided by 16. The marker font then has 10 x 3 = 30 points, which is 250
    // units at 600 dpi.
    logFont.lfHeight = -48;
    large.CreateFontIndirect(&logFont);
    CFont* pPrevious = printerDC.SelectObject(&large);
    model.markers.push_back({.x = 2, .y = 0.5, .label = L"Ziel"});
    DrawXYChart(model, printerDC, rect);
    // The previous font goes back in before the large one is destroyed at the end of the test,
    // because a font must not be deleted while a device context has it selected.
    printerDC.SelectObject(pPrevious);
    EXPECT_EQ(model.lineWidthUnit, 3) << "48 / 16";
    ASSERT_EQ(printer.Of(CanvasCall::DeviceText).size(), 1u);
    EXPECT_EQ(printer.Of(CanvasCall::DeviceText)[0].deviceFont.height, -MulDivide(30, 600, 72));
}
} // namespace
