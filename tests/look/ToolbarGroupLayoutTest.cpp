// The layout of a tool bar with titled groups of buttons.
#include "look/ToolbarGroupLayout.h"

#include <gtest/gtest.h>

#include <ostream>

// Checks the rectangles computed for a bar's buttons and group frames, and the bar's whole size,
// against numbers worked out for fixed metrics. Each test passes button sizes, spans and title
// widths, with a flag that is true for a horizontal bar. The two printers make a failed comparison
// show coordinates.
void PrintTo(const RECT& rect, std::ostream* os)
{
    *os << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

void PrintTo(const SIZE& size, std::ostream* os)
{
    *os << size.cx << " x " << size.cy;
}

namespace
{
ToolbarGroupSpan Span(int firstButton, int buttonCount)
{
    return ToolbarGroupSpan{L"Gruppe", firstButton, buttonCount, RECT{}};
}

ToolbarLayoutMetrics Metrics()
{
    ToolbarLayoutMetrics metrics;
    metrics.rowHeight = 22;
    metrics.columnWidth = 24;
    metrics.textHeight = 15;
    return metrics;
}

const SIZE Button{24, 22};

TEST(ToolbarGroupLayout, AWideTitleCentresItsButtons)
{
    // The frame is the title's 100 plus 3 on each side, 106 wide from 4 to 110. The buttons take
    // 72, which leaves 17 on either side, so the first starts at 21.
    const ToolbarGroupLayout layout =
        ComputeToolbarGroupLayout({Button, Button, Button}, {Span(0, 3)}, {100}, Metrics(), true);
    EXPECT_EQ(layout.frames, (std::vector<RECT>{{4, 0, 110, 43}}));
    EXPECT_EQ(layout.buttons, (std::vector<RECT>{{21, 3, 45, 25}, {45, 3, 69, 25}, {69, 3, 93, 25}}));
    EXPECT_EQ(layout.size, (SIZE{113, 43}));
}

TEST(ToolbarGroupLayout, ANarrowTitleLeavesThePaddingAroundTheButtons)
{
    const ToolbarGroupLayout layout =
        ComputeToolbarGroupLayout({Button, Button, Button, Button}, {Span(1, 2)}, {10}, Metrics(), true);
    EXPECT_EQ(layout.buttons,
              (std::vector<RECT>{{1, 3, 25, 25}, {31, 3, 55, 25}, {55, 3, 79, 25}, {85, 3, 109, 25}}));
    EXPECT_EQ(layout.frames, (std::vector<RECT>{{28, 0, 82, 43}}));
    EXPECT_EQ(layout.size, (SIZE{109, 43}));
}

TEST(ToolbarGroupLayout, EveryFrameOfAVerticalBarIsAsWideAsItsWidestButton)
{
    // The title runs along the left, so buttons start at 15 + 3 = 18. The widest, 30, ends at 48
    // and makes both frames 51 wide, although it belongs to no group.
    const ToolbarGroupLayout layout = ComputeToolbarGroupLayout(
        {Button, SIZE{30, 22}, Button, Button}, {Span(0, 1), Span(2, 2)}, {40, 0}, Metrics(), false);
    EXPECT_EQ(layout.buttons,
              (std::vector<RECT>{{18, 16, 42, 38}, {18, 53, 48, 75}, {18, 81, 42, 103}, {18, 103, 42, 125}}));
    EXPECT_EQ(layout.frames, (std::vector<RECT>{{0, 4, 51, 50}, {0, 78, 51, 128}}));
    EXPECT_EQ(layout.size, (SIZE{51, 131}));
}

TEST(ToolbarGroupLayout, AVerticalBarIsNeverNarrowerThanItsColumn)
{
    // The column of 24 replaces the button's 10: 18 + 24 + 3 = 45. With no title width given, the
    // frame fits the button alone, 22 + 6 = 28 high.
    const ToolbarGroupLayout layout =
        ComputeToolbarGroupLayout({SIZE{10, 22}}, {Span(0, 1)}, {}, Metrics(), false);
    EXPECT_EQ(layout.frames, (std::vector<RECT>{{0, 4, 45, 32}}));
    EXPECT_EQ(layout.size, (SIZE{45, 35}));
}

// Spans the flattening never makes, handled without touching a button twice.
TEST(ToolbarGroupLayout, SpansWithoutButtonsGetEmptyFramesAndLongSpansStopAtTheLastButton)
{
    // Span(1, 5) is cut to button 1. The last span starts past the end and has no title width, yet
    // still gets its empty frame, so frames and spans keep matching indexes.
    const ToolbarGroupLayout layout = ComputeToolbarGroupLayout(
        {Button, Button}, {Span(0, 0), Span(0, -2), Span(1, 5), Span(7, 1)}, {50, 50, 0}, Metrics(), true);
    EXPECT_EQ(layout.buttons, (std::vector<RECT>{{1, 3, 25, 25}, {31, 3, 55, 25}}));
    EXPECT_EQ(layout.frames, (std::vector<RECT>{{}, {}, {28, 0, 58, 43}, {}}));
    EXPECT_EQ(layout.size, (SIZE{61, 43}));
}

TEST(ToolbarGroupLayout, AnEmptyBar)
{
    const ToolbarGroupLayout horizontal = ComputeToolbarGroupLayout({}, {}, {}, Metrics(), true);
    EXPECT_TRUE(horizontal.buttons.empty());
    EXPECT_EQ(horizontal.size, (SIZE{1, 43}));
    EXPECT_EQ(ComputeToolbarGroupLayout({}, {}, {}, Metrics(), false).size, (SIZE{45, 1}));
}
} // namespace
