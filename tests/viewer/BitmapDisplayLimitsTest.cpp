/*
 * Checks what happens when scrolling carries a page's edge past the middle of the window.
 * CheckVerticalLimits then asks the parent to step, +1 at the lower edge and -1 at the upper. If
 * the parent does step, the answer is 1 and the offset stays; otherwise the edge is held at the
 * middle. The wheel and panning tests reach the same rule through user input.
 */
#include "DisplayTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A 200 x 600 page at zoom 0.7 in a window 299 high: half is 149.5, half / zoom 213.57.
struct LimitsCase
{
    int offsetY;
    bool hasParent;
    // What the parent returns when asked to step; without a parent it has no effect.
    int parentAnswer;
    int expectedAnswer;
    std::vector<int> expectedSteps;
    int expectedOffsetY;
};

void PrintTo(const LimitsCase& c, std::ostream* os)
{
    *os << "offset " << c.offsetY << (c.hasParent ? " parent " : " no parent ") << c.parentAnswer;
}

class BitmapDisplayLimits : public ::testing::TestWithParam<LimitsCase>
{
};

TEST_P(BitmapDisplayLimits, ThePageEdgeIsHeldAtTheMiddleUnlessTheParentSteps)
{
    const LimitsCase& c = GetParam();
    LoadedDisplay display(200, 600);
    // An odd height makes the half 149.5, so the cases also pin the rounding: 149.5 / 0.7 = 213.57
    // is cut to 213.
    display.window.clientHeight = 299;
    display.window.hasParent = c.hasParent;
    display.window.stepAnswer = c.parentAnswer;
    display.state.SetZoom(0.7);
    display.state.SetOffsets(0, c.offsetY);
    EXPECT_EQ(display.state.CheckVerticalLimits(), c.expectedAnswer);
    EXPECT_EQ(display.window.steps, c.expectedSteps);
    EXPECT_EQ(display.state.GetOffsetY(), c.expectedOffsetY);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, BitmapDisplayLimits,
    ::testing::Values(
        // Lower edge above the middle: (-420 + 600) * 0.7 = 126 < 149.5.
        LimitsCase{-420, true, 0, 0, {+1}, 213 - 600}, LimitsCase{-420, true, 1, 1, {+1}, -420},
        LimitsCase{-420, false, 1, 0, {}, 213 - 600},
        // Upper edge below the middle: 250 * 0.7 = 175 > 149.5.
        LimitsCase{250, true, 0, 0, {-1}, 213}, LimitsCase{250, true, 1, 1, {-1}, 250},
        // Within the limits nothing is asked: (-380 + 600) * 0.7 = 154, 213 * 0.7 = 149.1.
        LimitsCase{-380, true, 1, 0, {}, -380}, LimitsCase{213, true, 1, 0, {}, 213}));

TEST(BitmapDisplayWheel, TheDeltaIsTakenAsImagePixelsAndScrollsPastTheEnd)
{
    LoadedDisplay display(200, 600);
    display.state.SetZoom(0.7);
    display.state.OnWheel(-120);
    // The delta is not divided by the zoom of 0.7. The lower edge is at 480 * 0.7 = 336, still
    // below the middle at 150, so no step is asked.
    EXPECT_EQ(display.state.GetOffsetY(), -120);
    // The offset would become -420, with the lower edge at 180 * 0.7 = 126, above the middle. The
    // parent is asked once and does not step, so the edge is held.
    display.state.OnWheel(-300);
    EXPECT_EQ(display.window.steps, std::vector<int>{+1});
    // 150 / 0.7 = 214.28.
    EXPECT_EQ(display.state.GetOffsetY(), 214 - 600);
}

TEST(BitmapDisplayWheel, TheWheelOutsideTheIdleStateDoesNothing)
{
    // Relies on the states other than idle having consecutive values between these two.
    for (int nState = msDrawingMarking; nState <= msZoomingOut; ++nState)
    {
        LoadedDisplay display(200, 600);
        display.state.SetMouseState(nState);
        const int invalidations = display.window.invalidations;
        display.state.OnWheel(-500);
        EXPECT_EQ(display.state.GetOffsetY(), 0) << nState;
        EXPECT_EQ(display.window.invalidations, invalidations) << nState;
    }
}

TEST(BitmapDisplayLimits, AStepDuringAPanEndsThePan)
{
    LoadedDisplay display(400, 1200);
    ASSERT_DOUBLE_EQ(display.state.GetZoom(), 0.25);
    display.window.stepAnswer = 1;
    display.state.OnLeftDown({200, 200}, false);
    // The first move of 4 pixels turns the press into a pan, which the next move then carries on.
    display.state.OnMouseMove({200, 196});
    ASSERT_EQ(display.state.GetMouseState(), msPanning);
    // Dragging up 300 pixels is 1200 image pixels: the lower edge passes the middle.
    display.state.OnMouseMove({200, -104});
    // The parent's step replaces the page under the hand, so the pan ends and the mouse capture is
    // released although the button is still down.
    EXPECT_EQ(display.window.steps, std::vector<int>{+1});
    EXPECT_EQ(display.state.GetMouseState(), msIdle);
    EXPECT_FALSE(display.window.captured);
}
} // namespace
