/*
 * Plays presses, releases, moves, keys and ticks into the display state and checks its zoom,
 * offsets, capture and cursor. A press first enters a waiting state; holding past 300 ms turns it
 * into a stepwise zoom, left in and right out, while an early release or a drag ends the wait in
 * another way. A zoom step multiplies or divides by 1.08 and keeps the image point under the press
 * in place.
 */
#include "DisplayTestSupport.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// 800 x 600 in 400 x 300: the whole image at zoom 0.5.
constexpr int imageWidth = 800;
constexpr int imageHeight = 600;

TEST(BitmapDisplayMouse, TheLeftHoldWaitsStrictlyPastItsDeadline)
{
    LoadedDisplay display(imageWidth, imageHeight);
    display.state.OnLeftDown({100, 80}, false);
    EXPECT_TRUE(display.window.captured);
    EXPECT_EQ(display.state.GetMouseState(), msLeftWaiting);
    display.Tick(30); // exactly 300 ms
    EXPECT_EQ(display.state.GetMouseState(), msLeftWaiting);
    display.Tick();
    EXPECT_EQ(display.state.GetMouseState(), msZoomingIn);
    // The tick that enters msZoomingIn does not zoom yet.
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), 0.5);
}

TEST(BitmapDisplayMouse, TheLeftHoldZoomsInAtMostOnceEvery30MsAroundThePressPoint)
{
    LoadedDisplay display(imageWidth, imageHeight);
    const DisplayPoint press{100, 80};
    DisplayPoint under = display.state.ClientToImage(press);
    display.state.OnLeftDown(press, false);
    display.Tick(31); // state 8 at 310 ms
    std::vector<ULONGLONG> stepTimes;
    // The time of the press, 31 ticks of 10 ms ago.
    const ULONGLONG start = display.clock.GetTick() - 310;
    double zoom = display.state.GetZoom();
    // 40 ticks reach 710 ms after the press, far enough for several steps.
    for (int i = 0; i < 40; ++i)
    {
        display.Tick();
        if (display.state.GetZoom() != zoom)
        {
            EXPECT_DOUBLE_EQ(display.state.GetZoom(), zoom * 1.08);
            zoom = display.state.GetZoom();
            stepTimes.push_back(display.clock.GetTick() - start);
            // The offsets are truncated: the point may move by one image pixel a step.
            const DisplayPoint now = display.state.ClientToImage(press);
            EXPECT_NEAR(now.x, under.x, 1);
            EXPECT_NEAR(now.y, under.y, 1);
            // Each step is compared with the one before it, because the truncation can add up over
            // many steps.
            under = now;
        }
    }
    ASSERT_GE(stepTimes.size(), 2u);
    // The first step more than 80 ms after entering state 8, then at least 30 ms apart.
    EXPECT_GT(stepTimes.front(), 310u + 80u);
    for (size_t i = 1; i < stepTimes.size(); ++i)
        EXPECT_GT(stepTimes[i] - stepTimes[i - 1], 30u);
}

TEST(BitmapDisplayMouse, AShortLeftClickChangesNothing)
{
    LoadedDisplay display(imageWidth, imageHeight);
    display.state.OnLeftDown({100, 80}, false);
    display.Tick(20);
    // Three pixels on each axis are no drag yet, and at 200 ms the release comes before the hold
    // begins.
    display.state.OnMouseMove({103, 77});
    display.state.OnLeftUp();
    EXPECT_EQ(display.state.GetMouseState(), msIdle);
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), 0.5);
    EXPECT_EQ(display.state.GetOffsetX(), 0);
    EXPECT_EQ(display.state.GetOffsetY(), 0);
    EXPECT_FALSE(display.window.captured);
    EXPECT_TRUE(display.window.timerRunning);
}

struct MoveCase
{
    DisplayPoint to;
    int expectedState;
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.to.x << "," << c.to.y;
}

class BitmapDisplayMoveWhileWaiting : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(BitmapDisplayMoveWhileWaiting, FourPixelsStartAPan)
{
    LoadedDisplay display(imageWidth, imageHeight);
    display.state.OnLeftDown({100, 80}, false);
    display.state.OnMouseMove(GetParam().to);
    EXPECT_EQ(display.state.GetMouseState(), GetParam().expectedState);
}

// The limit is four pixels on one axis, not the distance: (97, 83) is about 4.2 pixels from (100,
// 80) and still waits, while (104, 80) is exactly 4 away and pans.
INSTANTIATE_TEST_SUITE_P(Distances, BitmapDisplayMoveWhileWaiting,
                         ::testing::Values(MoveCase{{103, 80}, msLeftWaiting}, MoveCase{{97, 83}, msLeftWaiting},
                                           MoveCase{{104, 80}, msPanning}, MoveCase{{100, 76}, msPanning},
                                           MoveCase{{96, 84}, msPanning}));

TEST(BitmapDisplayMouse, APanMovesByTheDragInImagePixels)
{
    LoadedDisplay display(imageWidth, imageHeight);
    display.state.OnLeftDown({100, 80}, false);
    display.state.OnMouseMove({110, 80});
    ASSERT_EQ(display.state.GetMouseState(), msPanning);
    EXPECT_EQ(display.window.cursors.back(), DisplayCursor::Cross);
    // The drag counts from the press, not from the move that started the pan: measured from (110,
    // 80), x would give 10 instead of 30.
    display.state.OnMouseMove({115, 83});
    // (115 - 100) / 0.5 and (83 - 80) / 0.5.
    EXPECT_EQ(display.state.GetOffsetX(), 30);
    EXPECT_EQ(display.state.GetOffsetY(), 6);
    display.state.OnLeftUp();
    EXPECT_EQ(display.state.GetMouseState(), msIdle);
    EXPECT_FALSE(display.window.captured);
    EXPECT_EQ(display.window.cursors.back(), DisplayCursor::Arrow);
}

TEST(BitmapDisplayMouse, AShortRightClickTogglesTheFit)
{
    // Fitted whole, 100 x 300 has zoom min(4, 1) = 1; fitted to the width it has 400 / 100 = 4.
    // The release at 290 ms still counts as a click.
    LoadedDisplay display(100, 300);
    display.state.OnRightDown({50, 50});
    display.Tick(29);
    display.state.OnRightUp();
    EXPECT_EQ(display.state.GetMouseState(), msIdle);
    EXPECT_EQ(display.state.GetFitWidth(), 1);
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), 4.0);
}

TEST(BitmapDisplayMouse, TheRightHoldZoomsOutAroundThePressPoint)
{
    LoadedDisplay display(imageWidth, imageHeight);
    const DisplayPoint press{100, 80};
    const DisplayPoint under = display.state.ClientToImage(press);
    display.state.OnRightDown(press);
    display.Tick(30);
    EXPECT_EQ(display.state.GetMouseState(), msRightWaiting);
    display.Tick();
    EXPECT_EQ(display.state.GetMouseState(), msZoomingOut);
    // The first step out is due 30 ms after the state began at 310 ms, sooner than the 80 ms of
    // the zoom in.
    display.Tick(4); // 350 ms: past the step time 340
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), 0.5 / 1.08);
    // The image point under the press point stays put.
    const double zoom = display.state.GetZoom();
    EXPECT_NEAR((under.x + display.state.GetOffsetX()) * zoom, press.x, 1.0);
    EXPECT_NEAR((under.y + display.state.GetOffsetY()) * zoom, press.y, 1.0);
    display.state.OnRightUp();
    EXPECT_EQ(display.state.GetMouseState(), msIdle);
    // A release after a hold must not toggle the fit as a short click does.
    EXPECT_EQ(display.state.GetFitWidth(), 0);
}

TEST(BitmapDisplayMouse, ARightPressDuringTheZoomInShowsTheImageAtItsOwnSize)
{
    LoadedDisplay display(imageWidth, imageHeight);
    display.state.OnLeftDown({100, 80}, false);
    // 450 ms lie past the first step, which is due after 390 ms, so the zoom has already changed.
    display.Tick(45);
    ASSERT_EQ(display.state.GetMouseState(), msZoomingIn);
    ASSERT_GT(display.state.GetZoom(), 0.5);
    // The right press ends the left hold at once, capture included, without waiting for the left
    // button.
    display.state.OnRightDown({100, 80});
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), 1.0);
    EXPECT_EQ(display.state.GetOffsetX(), 0);
    EXPECT_EQ(display.state.GetOffsetY(), 0);
    EXPECT_EQ(display.state.GetMouseState(), msIdle);
    EXPECT_FALSE(display.window.captured);
}

TEST(BitmapDisplayMouse, ASecondRightPressSaysItCannotBeDone)
{
    LoadedDisplay display(imageWidth, imageHeight);
    ScopedMessageBoxScript script;
    display.state.OnRightDown({100, 80});
    // The refused press only brings the message; the wait begun by the first one stays.
    display.state.OnRightDown({100, 80});
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], CString(L"geht nicht"));
    EXPECT_EQ(display.state.GetMouseState(), msRightWaiting);
}

TEST(BitmapDisplayMouse, TheHoldZoomStaysWithinTheDrawableSizes)
{
    LoadedDisplay display(100, 50);
    display.state.OnLeftDown({10, 10}, false);
    // From zoom 4 about 58 steps of 1.08 reach the bound, where the longer side, 100, becomes
    // 32,767 pixels. 10 s are ample for that, so the zoom has settled on the bound itself and not
    // on a product of whole steps.
    display.Tick(1000);
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), 32767.0 / 100);
    // Released first, since a right press during the zoom in would jump to zoom 1.
    display.state.OnLeftUp();

    display.state.OnRightDown({10, 10});
    display.Tick(2000);
    // At the lower bound the longer side is one pixel.
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), 1.0 / 100);
    // The longer side counts for a tall image, so no blit side passes 32,767.
    LoadedDisplay tall(50, 100);
    tall.state.OnLeftDown({10, 10}, false);
    tall.Tick(1000);
    // Taken from the width of 50, the bound would be 655.34 and the height would reach 65,534.
    EXPECT_DOUBLE_EQ(tall.state.GetZoom(), 32767.0 / 100);
}

TEST(BitmapDisplayMouse, ZoomingBelowOneOnAnUnsmoothedImageAsksForSmoothing)
{
    LoadedDisplay display(200, 150);
    ASSERT_DOUBLE_EQ(display.state.GetZoom(), 2.0);
    display.state.OnRightDown({10, 10});
    display.Tick(31 + 4);
    ASSERT_DOUBLE_EQ(display.state.GetZoom(), 2.0 / 1.08);
    EXPECT_EQ(display.window.smoothings, 0);
    // Nine steps leave 2 / 1.08^9, just above 1, and the tenth goes below it. 200 ticks have room
    // for many more steps than that.
    display.Tick(200);
    ASSERT_LT(display.state.GetZoom(), 1.0);
    EXPECT_GE(display.window.smoothings, 1);
    const int asked = display.window.smoothings;
    // Once the image counts as smoothed, zooming further out must not ask again.
    display.state.SetSmoothed(1);
    display.Tick(20);
    EXPECT_EQ(display.window.smoothings, asked);
}

// All three expected values are 0 in a fresh display, so a row of zeros means that the key had no
// effect.
struct KeyCase
{
    int mouseState;
    DisplayKey key;
    int expectedFitWidth;
    int expectedNext;
    int expectedPrev;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << "state " << c.mouseState << " key " << static_cast<int>(c.key);
}

class BitmapDisplayKeys : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(BitmapDisplayKeys, KeysActOnlyWhenIdle)
{
    const KeyCase& c = GetParam();
    LoadedDisplay display(100, 300);
    // Set directly, without the press or tour that otherwise leads to the state.
    display.state.SetMouseState(c.mouseState);
    display.state.OnKeyDown(c.key);
    EXPECT_EQ(display.state.GetFitWidth(), c.expectedFitWidth);
    EXPECT_EQ(display.window.selectNext, c.expectedNext);
    EXPECT_EQ(display.window.selectPrev, c.expectedPrev);
}

INSTANTIATE_TEST_SUITE_P(States, BitmapDisplayKeys,
                         ::testing::Values(KeyCase{msIdle, DisplayKey::Space, 1, 0, 0},
                                           KeyCase{msIdle, DisplayKey::Down, 0, 1, 0},
                                           KeyCase{msIdle, DisplayKey::Up, 0, 0, 1},
                                           KeyCase{msIdle, DisplayKey::Other, 0, 0, 0},
                                           KeyCase{msLeftWaiting, DisplayKey::Space, 0, 0, 0},
                                           KeyCase{msPanning, DisplayKey::Down, 0, 0, 0},
                                           KeyCase{msTourParked, DisplayKey::Up, 0, 0, 0}));

TEST(BitmapDisplayMouse, ALostCaptureEndsAHold)
{
    LoadedDisplay display(imageWidth, imageHeight);
    display.state.OnLeftDown({100, 80}, false);
    // 400 ms, so the loss comes while the zoom is running. The zoom is read only after it, and the
    // next 40 ticks must leave it unchanged.
    display.Tick(40);
    display.state.OnCaptureLost();
    const double zoom = display.state.GetZoom();
    display.Tick(40);
    EXPECT_EQ(display.state.GetMouseState(), msIdle);
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), zoom);
}
} // namespace
