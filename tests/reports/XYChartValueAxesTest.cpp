// The value axes of the point series on the recording canvas at 96 dpi, where the axes'
// Arial of 10 points is 13 units high and "0" 6 units wide: one axis per distinct value
// range, 60 units apart, the names of the series that share it, and the ticks below the
// arrow's tip.
#include "ChartTestSupport.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
using Points = std::vector<CanvasPoint>;

constexpr int letterHeight = 13;
constexpr int zeroWidth = 6;
constexpr int arrow = letterHeight / 4;

// A plot 200 units high whose chart y 0 to 1 lands on device y 210 to 10, with x 0 at 50.
class ValueAxesTest : public ChartTest
{
protected:
    ValueAxesTest()
    {
        model.leftMargin = 50;
        model.xScale = 35;
        model.yScale = 200;
        model.plotBottom = 210;
        model.lineWidthUnit = 1;
    }

    // The texts written at the x, top to bottom.
    std::vector<CanvasCall> TextsAt(int x) const
    {
        std::vector<CanvasCall> texts;
        for (const CanvasCall& text : canvas.Of(CanvasCall::DeviceText))
            if (text.points[0].x == x)
                texts.push_back(text);
        return texts;
    }
    // The tick marks of the axis at the x: level lines across it.
    std::vector<int> TicksAt(int x) const
    {
        std::vector<int> ys;
        for (const CanvasCall& line : canvas.Of(CanvasCall::DeviceLine))
            if (line.points == Points{{x - arrow, line.points[0].y}, {x + arrow, line.points[0].y}})
                ys.push_back(line.points[0].y);
        return ys;
    }
};

TEST_F(ValueAxesTest, SeriesOfOneRangeShareAnAxisAndEachFurtherRangeGetsItsOwn)
{
    AddTable(L"Umsatz", 0, {{1, 0.5}});
    AddTable(L"Kosten", 0, {{1, 0.5}});
    AddTable(L"Marge", 0, {{1, 0.5}}).SetValueMaximum(45);
    DrawValueAxes(model, dc);

    const std::vector<CanvasCall> sharing = TextsAt(50 + zeroWidth);
    ASSERT_EQ(sharing.size(), 1u);
    EXPECT_EQ(sharing[0].text, CString(L"Kosten")) << "beside the axis it shares";
    EXPECT_EQ(sharing[0].points[0].y, 10 + letterHeight);
    ASSERT_EQ(TextsAt(50 + zeroWidth / 2).size(), 1u);
    EXPECT_EQ(TextsAt(50 + zeroWidth / 2)[0].text, CString(L"Umsatz"));
    EXPECT_EQ(TextsAt(50 + zeroWidth / 2)[0].points[0].y, 10) << "at the tip";
    ASSERT_EQ(TextsAt(110 + zeroWidth / 2).size(), 1u) << "the next axis 60 units on";
    EXPECT_EQ(TextsAt(110 + zeroWidth / 2)[0].text, CString(L"Marge"));
    const int margeTop = 10 + static_cast<int>(1.2 * 2 * letterHeight);
    EXPECT_EQ(TextsAt(110 + zeroWidth / 2)[0].points[0].y, margeTop)
        << "lowered by 1.2 letters per series before";
    EXPECT_EQ(TextsAt(170 + zeroWidth / 2).size(), 0u) << "two ranges, two axes";

    const std::vector<CanvasCall> lines = canvas.Of(CanvasCall::DeviceLine);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].points, (Points{{50, 210}, {50, 10}}));
    EXPECT_EQ(lines[1].points, (Points{{50, 10}, {50 + arrow, 10 + arrow}}));
    EXPECT_EQ(lines[2].points, (Points{{50, 10}, {50 - arrow, 10 + arrow}}));
    EXPECT_EQ(lines[0].outline, (CanvasColour{0, 0, 0}));
}

TEST_F(ValueAxesTest, TicksStandOnlyBelowTheArrowsTip)
{
    AddTable(L"Umsatz", 0, {{1, 0.5}});
    AddTable(L"Kosten", 0, {{1, 0.5}}).SetValueMaximum(50);
    AddTable(L"Marge", 0, {{1, 0.5}}).SetValueMaximum(45);
    DrawValueAxes(model, dc);

    // 0 to 100 in tens; the tick of 100 itself is not drawn.
    std::vector<int> expected;
    for (int t = 0; t < 100; t += 10)
        expected.push_back(210 - 2 * t);
    EXPECT_EQ(TicksAt(50), expected);
    // 0 to 45: its tip is 1.2 x 2 letters below the top; the tick of 40 (y 32) lies above it.
    EXPECT_EQ(TicksAt(170), (std::vector<int>{210, 165, 121, 76}));
    const std::vector<CanvasCall> labels = canvas.Of(CanvasCall::DeviceText);
    const auto forty = std::find_if(labels.begin(), labels.end(),
                                    [](const CanvasCall& text) { return text.text == CString(L"40"); });
    ASSERT_NE(forty, labels.end()) << "40 of the range 0 to 100 comes first";
    EXPECT_EQ(forty->points[0], (CanvasPoint{50 - letterHeight / 2 - 2 * zeroWidth, 130 - letterHeight / 2}))
        << "right-aligned half a letter left of the axis";
    EXPECT_EQ(model.tickStep, 10) << "the last axis' ticks stay in the model";
    EXPECT_EQ(model.tickDecimals, 0);
}

TEST_F(ValueAxesTest, ASeriesWithoutItsOwnAxisStillLowersTheNext)
{
    AddTable(L"Umsatz", 0, {{1, 0.5}}).SetOwnAxisOff(1);
    AddTable(L"Kosten", 0, {{1, 0.5}}).SetValueMaximum(50);
    DrawValueAxes(model, dc);
    ASSERT_EQ(TextsAt(50 + zeroWidth / 2).size(), 1u) << "the first axis drawn stands at the axis position";
    EXPECT_EQ(TextsAt(50 + zeroWidth / 2)[0].text, CString(L"Kosten"));
    EXPECT_EQ(TextsAt(50 + zeroWidth / 2)[0].points[0].y, 10 + static_cast<int>(1.2 * letterHeight));
}

TEST_F(ValueAxesTest, TheAxesStandAtZeroWhenTheXRangeHoldsIt)
{
    model.xMinimum = -4;
    model.xMaximum = 6;
    AddTable(L"Umsatz", 0, {{1, 0.5}});
    DrawValueAxes(model, dc);
    const int zero = 50 + 35 * 4;
    EXPECT_EQ(canvas.Of(CanvasCall::DeviceLine)[0].points, (Points{{zero, 210}, {zero, 10}}));
}

TEST_F(ValueAxesTest, TicksBelowTheValuesPrecisionEnd)
{
    CPunkttabelle& table = AddTable(L"Groß", 0, {{1, 0.5}});
    table.SetValueMinimum(1e20);
    table.SetValueMaximum(std::nextafter(1e20, 2e20));
    DrawValueAxes(model, dc);
    EXPECT_EQ(model.tickStep, 1000) << "a thousand no longer changes 1e20";
    EXPECT_LE(TicksAt(50).size(), 1u);
}

TEST_F(ValueAxesTest, ARangeWithoutWidthGetsItsAxisWithoutTicks)
{
    CPunkttabelle& table = AddTable(L"Flach", 0, {{1, 0.5}});
    table.SetValueMinimum(5);
    table.SetValueMaximum(5);
    DrawValueAxes(model, dc);
    EXPECT_TRUE(TicksAt(50).empty());
    EXPECT_EQ(TextsAt(50 + zeroWidth / 2).size(), 1u);
}
} // namespace
