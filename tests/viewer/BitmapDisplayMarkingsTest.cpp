/*
 * Drives the display state with 10 ms ticks and mouse calls to check its markings: the idle tour,
 * picking by hovering, drawing with a Ctrl drag, and mapping from image to client. The tour goes
 * from msIdle through msTourZooming to msTourParked and, on a mouse move, through msTourReturning
 * back to msIdle. Waits are strict, so a test ticks up to the limit, checks that nothing happened,
 * and ticks once more.
 */
#include "DisplayTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A page of 400 x 300 shown whole at zoom 1, idle since the load.
struct IdleDisplay : LoadedDisplay
{
    // The idle waits count from the last activity, so it is set to the clock's present tick and
    // the tests can count ticks from zero.
    IdleDisplay() : LoadedDisplay(400, 300) { state.SetLastActivity(clock.GetTick()); }
};

// 500 ticks are exactly 5000 ms and still too early; the notice comes at 5010 ms. The count then
// starts again from that notice, which puts the second one at 10,020 ms.
TEST(BitmapDisplayMarkings, WithoutMarkingsTheSourceHearsOfEachFiveIdleSeconds)
{
    IdleDisplay display;
    CTestMarkingSource source;
    display.state.SetMarkingSource(&source);
    display.Tick(500);
    EXPECT_EQ(source.idles, 0);
    display.Tick();
    EXPECT_EQ(source.idles, 1);
    display.Tick(500);
    EXPECT_EQ(source.idles, 1);
    display.Tick();
    EXPECT_EQ(source.idles, 2);
    EXPECT_EQ(display.state.GetMouseState(), msIdle);
}

TEST(BitmapDisplayMarkings, WithoutTheIdleNoticeTheSourceHearsNothing)
{
    IdleDisplay display;
    CTestMarkingSource source;
    display.state.SetMarkingSource(&source);
    display.state.SetIdleNotice(0);
    display.Tick(1200);
    EXPECT_EQ(source.idles, 0);
}

// Runs the tour of the markings once: zoom in, park, a move, zoom back.
void TourOnce(IdleDisplay& display, double expectedZoom, int expectedX, int expectedY)
{
    // 300 ticks, 3000 ms, are not yet enough to start the tour; the next one is. A failed ASSERT
    // leaves only this helper, and the calling test runs on.
    display.Tick(300);
    ASSERT_EQ(display.state.GetMouseState(), msIdle);
    display.Tick();
    ASSERT_EQ(display.state.GetMouseState(), msTourZooming);
    // The sum of the differences shows that the step count began at 0 for this tour, a repeated
    // one included. The limit of 100 ticks turns a stalled animation into a failure instead of an
    // endless loop.
    int steps = 0;
    for (int i = 0; i < 100 && display.state.GetAnimationStep() < 10; ++i)
    {
        const int before = display.state.GetAnimationStep();
        display.Tick();
        steps += display.state.GetAnimationStep() - before;
    }
    EXPECT_EQ(steps, 10);
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), expectedZoom);
    EXPECT_EQ(display.state.GetOffsetX(), expectedX);
    EXPECT_EQ(display.state.GetOffsetY(), expectedY);
    // After the tenth step the view rests on the marking for 3000 ms, again strictly, before it
    // parks.
    display.Tick(300);
    EXPECT_EQ(display.state.GetMouseState(), msTourZooming);
    display.Tick();
    EXPECT_EQ(display.state.GetMouseState(), msTourParked);
    // Tick() calls OnTimer whether or not the timer runs, so the flag has to be checked by itself.
    EXPECT_FALSE(display.window.timerRunning);

    display.state.OnMouseMove({10, 10});
    EXPECT_EQ(display.state.GetMouseState(), msTourReturning);
    for (int i = 0; i < 100 && display.state.GetMouseState() == msTourReturning; ++i)
        display.Tick();
    EXPECT_EQ(display.state.GetMouseState(), msIdle);
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), 1.0);
    EXPECT_EQ(display.state.GetOffsetX(), 0);
    EXPECT_EQ(display.state.GetOffsetY(), 0);
    EXPECT_TRUE(display.window.timerRunning);
}

TEST(BitmapDisplayMarkings, TheTourZoomsOntoAMarkingParksAndReturnsOnAMove)
{
    IdleDisplay display;
    // The corners are given in reverse, yet the tour aims at the left top one, (100, 50). The
    // expected offsets are that corner negated, in image pixels.
    CTestMarking marking({200, 125, 100, 50});
    display.state.MarkingList().Add(&marking);
    // min(400 / 100, 300 / 75) onto the marking's top-left corner.
    TourOnce(display, 4.0, -100, -50);
    EXPECT_EQ(display.state.GetCurrentMarking(), &marking);
}

TEST(BitmapDisplayMarkings, TheReturnTakesFiveStepsOfMoreThan30Ms)
{
    IdleDisplay display;
    CTestMarking marking({100, 50, 200, 125});
    display.state.MarkingList().Add(&marking);
    // 301 ticks start the tour; 500 more cover its ten steps and the 3000 ms rest before parking.
    display.Tick(301);
    display.Tick(500);
    ASSERT_EQ(display.state.GetMouseState(), msTourParked);
    display.state.OnMouseMove({10, 10});
    std::vector<ULONGLONG> stepTimes;
    // Steps can fall only on 10 ms ticks, so more than 30 ms means at least 40. Five such steps
    // take about 200 ms, within the 300 ms the loop allows.
    for (int i = 0; i < 30 && display.state.GetMouseState() == msTourReturning; ++i)
    {
        const int before = display.state.GetAnimationStep();
        display.Tick();
        if (display.state.GetAnimationStep() != before)
            stepTimes.push_back(display.clock.GetTick());
    }
    ASSERT_EQ(stepTimes.size(), 5u);
    for (size_t i = 1; i < stepTimes.size(); ++i)
        EXPECT_GT(stepTimes[i] - stepTimes[i - 1], 30u);
    EXPECT_EQ(display.state.GetMouseState(), msIdle);
}

TEST(BitmapDisplayMarkings, WithoutASourceTheSameMarkingIsTouredAgain)
{
    IdleDisplay display;
    CTestMarking marking({100, 50, 200, 125});
    display.state.MarkingList().Add(&marking);
    TourOnce(display, 4.0, -100, -50);
    // This run again begins with a full 3000 ms wait, so the end of the return has to count as
    // fresh activity.
    TourOnce(display, 4.0, -100, -50);
}

TEST(BitmapDisplayMarkings, WithASourceTheRoundEndsInOnIdleAfterTheLastMarking)
{
    IdleDisplay display;
    CTestMarkingSource source;
    CTestMarking marking({100, 50, 200, 125});
    display.state.SetMarkingSource(&source);
    display.state.MarkingList().Add(&marking);
    TourOnce(display, 4.0, -100, -50);
    EXPECT_EQ(source.idles, 0);
    // With a source the next wait ends in OnIdle and not in a second tour. It is the tour's wait
    // of 3 s, not the 5 s of a display without markings.
    display.Tick(301);
    EXPECT_EQ(source.idles, 1);
    EXPECT_EQ(display.state.GetMouseState(), msIdle);
}

TEST(BitmapDisplayMarkings, AMarkingWithoutWidthOrHeightDoesNotRetargetTheZoom)
{
    // In the fit min(400 / width, 300 / height) one divisor is 0 for each of these. The marking
    // still becomes current and the ten steps still run, but towards the view already shown.
    for (const RECT bounds : {RECT{100, 50, 200, 50}, RECT{100, 50, 100, 125}})
    {
        IdleDisplay display;
        CTestMarking marking(bounds);
        display.state.MarkingList().Add(&marking);
        display.Tick(301);
        EXPECT_EQ(display.state.GetCurrentMarking(), &marking);
        display.Tick(100);
        EXPECT_EQ(display.state.GetAnimationStep(), 10);
        EXPECT_DOUBLE_EQ(display.state.GetZoom(), 1.0);
        EXPECT_EQ(display.state.GetOffsetX(), 0);
        EXPECT_EQ(display.state.GetOffsetY(), 0);
    }
}

struct HoverCase
{
    DisplayPoint client;
    bool selects;
};

// GoogleTest finds this overload through the argument's namespace and prints the point when a case
// fails.
void PrintTo(const HoverCase& c, std::ostream* os)
{
    *os << c.client.x << "," << c.client.y;
}

class BitmapDisplayHover : public ::testing::TestWithParam<HoverCase>
{
};

TEST_P(BitmapDisplayHover, LeftAndTopEdgesBelongToTheMarkingRightAndBottomDoNot)
{
    LoadedDisplay display(400, 300);
    CTestMarking marking({200, 125, 100, 50});
    display.state.MarkingList().Add(&marking);
    display.state.OnMouseMove(GetParam().client);
    EXPECT_EQ(display.state.GetCurrentMarking() == &marking, GetParam().selects);
}

// At zoom 1 client and image points are the same. The marking covers x from 100 to 199 and y from
// 50 to 124, so (100, 50) and (199, 124) are its outermost pixels.
INSTANTIATE_TEST_SUITE_P(Edges, BitmapDisplayHover,
                         ::testing::Values(HoverCase{{150, 80}, true}, HoverCase{{100, 50}, true},
                                           HoverCase{{199, 124}, true}, HoverCase{{200, 80}, false},
                                           HoverCase{{150, 125}, false}, HoverCase{{99, 80}, false}));

TEST(BitmapDisplayMarkings, LeavingTheCurrentMarkingDropsIt)
{
    LoadedDisplay display(400, 300);
    CTestMarking marking({100, 50, 200, 125});
    display.state.MarkingList().Add(&marking);
    display.state.OnMouseMove({150, 80});
    display.state.OnMouseMove({200, 80});
    EXPECT_EQ(display.state.GetCurrentMarking(), nullptr);
    // With hovering switched off, the same inside point no longer picks the marking.
    display.state.SetHoverMarkings(0);
    display.state.OnMouseMove({150, 80});
    EXPECT_EQ(display.state.GetCurrentMarking(), nullptr);
}

TEST(BitmapDisplayMarkings, ACtrlDragDrawsANewMarkingForTheSource)
{
    LoadedDisplay display(800, 600);
    CTestMarkingSource source;
    CTestMarking fresh({0, 0, 0, 0});
    CTestMarking other({1, 1, 2, 2});
    source.pNew = &fresh;
    // The source offers fresh as the new marking and lists it as well. The state's list must hold
    // two entries, not three with fresh counted twice.
    source.fill = {&fresh, &other};
    display.state.SetMarkingSource(&source);
    display.state.SetFileName(L"/akten/seite.tif");
    display.state.OnLeftDown({50, 40}, true);
    EXPECT_EQ(display.state.GetMouseState(), msDrawingMarking);
    EXPECT_FALSE(display.window.captured);
    ASSERT_EQ(source.begun.size(), 1u);
    EXPECT_EQ(source.begun[0], CString(L"/akten/seite.tif"));
    EXPECT_EQ(display.state.MarkingList().GetSize(), 2);
    display.state.OnMouseMove({150, 90});
    RECT bounds;
    fresh.GetBounds(bounds);
    // Image points at zoom 0.5.
    EXPECT_EQ(bounds, (RECT{100, 80, 300, 180}));
    display.state.OnLeftUp();
    EXPECT_EQ(source.finished, 1);
    EXPECT_EQ(display.state.GetMouseState(), msIdle);
}

// There is no marking to resize, yet the state is entered, and until the left button is released
// it swallows the right press and the wheel.
TEST(BitmapDisplayMarkings, ACtrlPressWithoutASourceStillEntersAndLeavesTheDrawing)
{
    LoadedDisplay display(400, 300);
    display.state.OnLeftDown({50, 40}, true);
    EXPECT_EQ(display.state.GetMouseState(), msDrawingMarking);
    display.state.OnMouseMove({60, 50});
    display.state.OnRightDown({60, 50});
    display.state.OnWheel(100);
    EXPECT_EQ(display.state.GetMouseState(), msDrawingMarking);
    EXPECT_EQ(display.state.GetOffsetY(), 0);
    display.state.OnLeftUp();
    EXPECT_EQ(display.state.GetMouseState(), msIdle);
}

TEST(BitmapDisplayMarkings, ImageRectanglesMapToTheClientByOffsetAndZoom)
{
    LoadedDisplay display(800, 600);
    display.state.SetOffsets(-10, 5);
    // x is (110 - 10) * 0.5 = 50 and (211 - 10) * 0.5 = 100.5, cut to 100; y is (45 + 5) * 0.5 =
    // 25 and (95 + 5) * 0.5 = 50.
    EXPECT_EQ(display.state.ImageToClient({110, 45, 211, 95}), (RECT{50, 25, 100, 50}));
    // The whole image: its corner from the offsets, its size from the zoom alone.
    display.state.SetOffsets(-11, 5);
    // -11 * 0.5 = -5.5 is cut towards zero to -5, and the right edge is -5 + 400 = 395. Mapping
    // the image's right edge itself would give (800 - 11) * 0.5, cut to 394, and a width of only
    // 399.
    EXPECT_EQ(display.state.ImageDestination(), (RECT{-5, 2, -5 + 400, 2 + 300}));
}
} // namespace
