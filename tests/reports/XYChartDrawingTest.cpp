// The XY chart drawing as a whole against a model that records its use: the order in
// which it asks and calls the model, the chart mutex and the series' locks on every way
// out, the scales and shifts it writes, and charts whose ranges cannot be drawn.
#include "ChartTestSupport.h"

#include "platform/Exceptions.h"
#include "reports/UseXYDiagramm.h"

#include <limits>
#include <string>

namespace
{
using Log = std::vector<std::string>;

TEST_F(ChartTest, TheModelIsAskedAndCalledInTheDrawingsOrder)
{
    const struct
    {
        int readingLine;
        int oneAxisPerSeries;
        // With the reading line shown, the point series are fetched once more right after it is
        // asked for. The answer about the axes then decides between another fetch of the series,
        // for 1, and the axis hook, for 0. "hook4 7" carries the recorder's default answer from
        // the third hook, which shows that the drawing passes it on.
        Log log;
    } cases[] = {
        {1,
         1,
         {"begin", "hook1", "hook2", "bands", "curves", "tables", "reading line", "tables", "hook3",
          "hook4 7", "hook5", "one axis per series", "tables", "markers", "end"}},
        {0,
         0,
         {"begin", "hook1", "hook2", "bands", "curves", "tables", "reading line", "hook3", "hook4 7", "hook5",
          "one axis per series", "axis hook", "markers", "end"}},
    };
    for (const auto& c : cases)
    {
        CRecordingChartModel chart;
        chart.readingLineShown = c.readingLine;
        chart.oneAxisPerSeries = c.oneAxisPerSeries;
        DrawXYChart(chart, dc, rect);
        EXPECT_EQ(chart.log, c.log);
    }
}

TEST_F(ChartTest, ABeginThatAnswersFalseDrawsNothingAndLeavesTheMutexFree)
{
    AddTable(L"Umsatz", RGB(255, 0, 0), {{1, 0.5}});
    model.beginAnswer = false;
    // Off the origin on purpose: shifts left in place would show up as 20 and 30 below.
    rect = {20, 30, 120, 130};
    Draw();
    EXPECT_EQ(model.log, (Log{"begin"}));
    EXPECT_TRUE(canvas.Of(CanvasCall::DeviceLine).empty());
    EXPECT_TRUE(FreeForOtherThreads(GetChartMutex()));
    EXPECT_EQ(model.xShift, 0) << "the shifts go back on this way out too";
    EXPECT_EQ(model.yShift, 0);
}

TEST_F(ChartTest, TheMutexIsHeldThroughoutAndANestedChartOfTheSameThreadIsDrawn)
{
    CRecordingChartModel nested;
    bool heldForOthers = false;
    // Runs in the middle of the outer drawing, while that one holds the mutex. The nested drawing
    // locks it again on the same thread, so a mutex that is not recursive would block here.
    model.insideFirstHook = [&](CDC* pDC)
    {
        heldForOthers = !FreeForOtherThreads(GetChartMutex());
        DrawXYChart(nested, *pDC, RECT{0, 0, 50, 50});
    };
    Draw();
    EXPECT_TRUE(heldForOthers);
    // back() on an empty log is undefined, hence the assertion first.
    ASSERT_FALSE(nested.log.empty());
    EXPECT_EQ(nested.log.back(), "end");
    EXPECT_EQ(model.log.back(), "end");
    // Both drawings have to release it; one lock too many would keep other threads out.
    EXPECT_TRUE(FreeForOtherThreads(GetChartMutex()));
}

TEST_F(ChartTest, AnExceptionOfTheModelOrASeriesLeavesEveryLockFree)
{
    // The names up to "end" are operations of the recorder, spread from the first hook to the last
    // call. "no point" is none of them, so the model itself does not throw in that round.
    for (const char* throwIn : {"hook1", "hook3", "moving average window", "label points", "tick step",
                                "markers", "end", "no point"})
    {
        CRecordingChartModel chart;
        chart.readingLineShown = 1;
        chart.readingLineX = 0;
        chart.throwIn = throwIn;
        CPunkttabelle first;
        first.SetName(L"Umsatz");
        first.GetPoints()->Add(new CPunkt(1, 0.5)); // the table's
        CPunkttabelle second;
        second.SetName(L"Kosten");
        second.SetValueMaximum(50);
        second.GetPoints()->Add(new CPunkt(2, 0.25)); // the table's
        // An object of another class among the points, so that the failure comes from the series
        // and not from the model.
        if (std::string(throwIn) == "no point")
            second.GetPoints()->Add(new CObArray); // the table's
        // Two series, so that the locks of both are checked, whichever of them was being drawn at
        // the throw.
        chart.tables = {&first, &second};

        bool thrown = false;
        try
        {
            DrawXYChart(chart, dc, RECT{10, 20, 110, 120});
        }
        catch (CException* e)
        {
            thrown = true;
            // Framework exceptions are thrown as pointers, and whoever catches one without passing
            // it on has to delete it.
            e->Delete();
        }
        EXPECT_TRUE(thrown) << throwIn;
        for (CPunkttabelle* pTable : {&first, &second})
        {
            EXPECT_EQ(pTable->GetBeingDrawn(), 0) << throwIn;
            EXPECT_TRUE(FreeForOtherThreads(*pTable->GetLock())) << throwIn;
        }
        EXPECT_TRUE(FreeForOtherThreads(GetChartMutex())) << throwIn;
        EXPECT_EQ(chart.xShift, 0) << throwIn;
        EXPECT_EQ(chart.yShift, 0) << throwIn;
        // The chart's fonts must be deselected on this way out too; the size is the one the
        // device's own font gives for "0".
        EXPECT_EQ(dc.GetTextExtent(L"0"), CSize(7, 16)) << throwIn << ": the device's own font again";
    }
}

TEST_F(ChartTest, TheScalesPlotBottomAndUnitComeFromTheRectangleAndTheShiftsGoBack)
{
    rect = {20, 30, 420, 330};
    model.leftMargin = 40;
    model.rightMargin = 10;
    model.topMargin = 10;
    model.bottomMargin = 20;
    model.xShift = 3;
    model.yShift = 4;
    int shiftsDuringDrawing[2] = {};
    // The shifts are read from inside the drawing, because they are back at their old values once
    // Draw returns.
    model.insideFirstHook = [&](CDC*)
    { shiftsDuringDrawing[0] = model.xShift, shiftsDuringDrawing[1] = model.yShift; };
    Draw();
    // The rectangle is 400 wide and 300 high. Less the margins, 350 units cover the x range of 10
    // and 270 the y range of 1, so the scales are 35 and 270.
    EXPECT_EQ(model.xScale, (400.0 - 50) / 10);
    EXPECT_EQ(model.yScale, (300.0 - 30) / 1);
    // The y shift during the drawing counts here, 4 + 30 = 34, which gives 300 + 34 - 20 = 314.
    EXPECT_EQ(model.plotBottom, 330 - 30 + 34 - 20) << "bottom - top + y shift - bottom margin";
    EXPECT_EQ(model.lineWidthUnit, 1) << "a line of 16 units in sixteenths";
    // The rectangle's corner is added to the shift the model already had: 3 + 20 and 4 + 30.
    EXPECT_EQ(shiftsDuringDrawing[0], 23);
    EXPECT_EQ(shiftsDuringDrawing[1], 34);
    EXPECT_EQ(model.xShift, 3);
    EXPECT_EQ(model.yShift, 4);
    ASSERT_EQ(model.beginRects.size(), 1u);
    // The model gets the caller's rectangle unchanged, not one moved by the shifts.
    EXPECT_EQ(model.beginRects[0], rect);
}

// An empty range would divide by zero, and one that is not finite gives no usable scale. The model
// still gets its begin and end as a pair, but no hook is called and no content is asked for.
TEST_F(ChartTest, ARangeThatCannotDivideDrawsNothingBetweenBeginAndEnd)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* name;
        double xMinimum;
        double xMaximum;
        double yMinimum;
        double yMaximum;
    } cases[] = {
        {"empty x", 3, 3, 0, 1},
        {"empty y", 0, 10, 0.5, 0.5},
        {"x not a number", 0, nan, 0, 1},
        {"y infinite", 0, 10, 0, inf},
    };
    for (const auto& c : cases)
    {
        // A canvas of its own for each case, so that an empty call list speaks for this drawing
        // alone.
        CRecordingCanvas plain;
        CDC plainDC(&plain);
        CRecordingChartModel chart;
        chart.xMinimum = c.xMinimum;
        chart.xMaximum = c.xMaximum;
        chart.yMinimum = c.yMinimum;
        chart.yMaximum = c.yMaximum;
        // The reading line and the marker give the drawing something it could wrongly draw.
        chart.readingLineShown = 1;
        chart.markers.push_back({.x = 1, .y = 1, .label = L"Ziel"});
        DrawXYChart(chart, plainDC, RECT{10, 10, 110, 110});
        EXPECT_EQ(chart.log, (Log{"begin", "end"})) << c.name;
        EXPECT_TRUE(plain.calls.empty()) << c.name;
        // Still the recorder's default; a drawn x range of 0 to 10 would have written 100 / 10 =
        // 10.
        EXPECT_EQ(chart.xScale, 1) << c.name << ": no scale written";
        EXPECT_EQ(chart.xShift, 0) << c.name;
    }
}

TEST_F(ChartTest, TheChartGivesBackThePenBrushFontAndTextStateItFound)
{
    // A filled series, a band, the reading line and a boxed marker together make the drawing use
    // many different pens, brushes and text settings.
    AddTable(L"Umsatz", RGB(255, 0, 0), {{1, 0.5}, {2, 0.75}}).SetFillFlag(1);
    model.bands.push_back({.colour = RGB(0, 255, 0), .upper = 0.5, .lower = 0.25});
    model.readingLineShown = 1;
    model.markers.push_back({.x = 1, .y = 1, .label = L"Ziel", .boxed = true});
    // Differs from a new device context's alignment, so a chart that merely reset to the default
    // would fail.
    dc.SetTextAlign(TA_RIGHT);
    Draw();
    EXPECT_EQ(dc.GetTextAlign(), TA_RIGHT);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetTextExtent(L"0"), CSize(7, 16));
    // Drops the chart's own calls, so the line and rectangle drawn next are the only ones looked
    // at. They show which pen and brush are selected now: the default black pen of width 1 and the
    // white brush.
    canvas.calls.clear();
    dc.MoveTo(0, 0);
    dc.LineTo(5, 5);
    dc.Rectangle(0, 0, 5, 5);
    ASSERT_EQ(canvas.Of(CanvasCall::DeviceLine).size(), 1u);
    EXPECT_EQ(canvas.Of(CanvasCall::DeviceLine)[0].outline, (CanvasColour{0, 0, 0}));
    EXPECT_EQ(canvas.Of(CanvasCall::DeviceLine)[0].penWidth, 1);
    EXPECT_EQ(canvas.Of(CanvasCall::DeviceRectangle)[0].fill, (CanvasColour{255, 255, 255}));
}
} // namespace
