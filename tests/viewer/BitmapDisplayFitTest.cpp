/*
 * Checks how CBitmapDisplayState picks its zoom when an image is loaded, the fit mode is toggled
 * or the window changes size. A fit shows either the whole image, with the smaller of the two side
 * ratios, or its full width. It is computed again on a new size until the user sets a zoom of
 * their own. Most tests start from a LoadedDisplay, whose results correspond to a 400 x 300
 * window; those about missing sizes or options build the state by hand, because there the order of
 * calls matters.
 */
#include "DisplayTestSupport.h"

#include "viewer/FotoWinOptions.h"

#include <gtest/gtest.h>

namespace
{
// Asks for the fit to the width right after loading, without a toggle.
class CFitWidthOptions : public CFotoWinOptions
{
public:
    int IsFitWidthAtLoad() override { return 1; }
};

TEST(BitmapDisplayFit, ASmallImageIsEnlargedAndAsksForNoSmoothing)
{
    LoadedDisplay display(8, 6);
    // Both sides agree: 400 / 8 and 300 / 6 are 50, so a fit also enlarges.
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), 50.0);
    EXPECT_DOUBLE_EQ(display.state.GetHomeZoom(), 50.0);
    EXPECT_EQ(display.window.smoothings, 0);
}

TEST(BitmapDisplayFit, ALargeImageIsFittedWholeAndAsksOnceForSmoothing)
{
    LoadedDisplay display(2621, 1747);
    // The width decides, as 400 / 2621 = 0.153 is less than 300 / 1747 = 0.172.
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), 400.0 / 2621);
    EXPECT_EQ(display.window.smoothings, 1);
    EXPECT_EQ(display.state.GetMouseState(), msIdle);
    EXPECT_EQ(display.state.GetOffsetX(), 0);
    EXPECT_EQ(display.state.GetOffsetY(), 0);
}

TEST(BitmapDisplayFit, TwoTogglesComeBackAndTheFirstFitsToTheWidth)
{
    LoadedDisplay display(100, 300);
    // The whole image gives min(400 / 100, 300 / 300) = 1, the width alone 400 / 100 = 4.
    ASSERT_DOUBLE_EQ(display.state.GetZoom(), 1.0);
    display.state.ToggleFitMode();
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), 4.0);
    EXPECT_EQ(display.state.GetFitWidth(), 1);
    display.state.ToggleFitMode();
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), 1.0);
    EXPECT_EQ(display.state.GetFitWidth(), 0);
}

TEST(BitmapDisplayFit, TheToggleResetsTheOffsetsAndCountsAsActivity)
{
    LoadedDisplay display(100, 300);
    display.state.SetOffsets(-7, -9);
    // Moves the clock on so that the activity time of the toggle differs from that of the load.
    display.clock.Advance(123);
    display.state.ToggleFitMode();
    EXPECT_EQ(display.state.GetOffsetX(), 0);
    EXPECT_EQ(display.state.GetOffsetY(), 0);
    EXPECT_EQ(display.state.GetLastActivity(), display.clock.GetTick());
}

TEST(BitmapDisplayFit, WithTheFitWidthOptionALoadEndsFittedToTheWidth)
{
    CFitWidthOptions options;
    CFakeClock clock;
    CRecordingWindow window;
    CBitmapDisplayState state(window);
    // Options and client size have to be in place before FitLoadedImage, which uses both to choose
    // the first zoom.
    state.SetOptions(&options);
    state.StoreClientSize(400, 300);
    state.FitLoadedImage(100, 300);
    EXPECT_DOUBLE_EQ(state.GetZoom(), 4.0);
    EXPECT_EQ(state.GetFitWidth(), 1);
    // The home view stays the whole image.
    EXPECT_DOUBLE_EQ(state.GetHomeZoom(), 1.0);
}

TEST(BitmapDisplayFit, ALoadBeforeTheFirstDrawingFitsAtTheFirstSize)
{
    CFakeClock clock;
    CRecordingWindow window;
    CBitmapDisplayState state(window);
    state.FitLoadedImage(200, 100);
    // Without a client size there is nothing to fit to, so the zoom stays at 1 and the fit waits
    // for the first size. That gives min(400 / 200, 300 / 100) = 2.
    EXPECT_DOUBLE_EQ(state.GetZoom(), 1.0);
    state.OnClientSizeChanged(400, 300);
    EXPECT_DOUBLE_EQ(state.GetZoom(), 2.0);
    EXPECT_DOUBLE_EQ(state.GetHomeZoom(), 2.0);
    // Only the first size after such a load fits; later sizes leave the zoom to the user.
    state.SetZoom(3.0);
    state.OnClientSizeChanged(800, 600);
    EXPECT_DOUBLE_EQ(state.GetZoom(), 3.0);
}

TEST(BitmapDisplayFit, ASizeChangeFitsAgainTheFitThatIsShown)
{
    // 800 x 600 in 400 x 300, then the window changes its size.
    const struct
    {
        int toggles;
        int width;
        int height;
        double zoom;
    } cases[] = {
        {0, 200, 300, 0.25},  // whole image: the narrower side decides
        {0, 800, 300, 0.5},   // whole image: now the height decides
        {1, 200, 300, 0.25},  // fitted to the width
        {1, 800, 300, 1.0},   // fitted to the width, taller than the window
        {2, 1600, 1200, 2.0}, // back to the whole image
    };
    for (const auto& c : cases)
    {
        LoadedDisplay display(800, 600);
        for (int i = 0; i < c.toggles; ++i)
            display.state.ToggleFitMode();
        // Set after the toggles, because each toggle puts the offsets back to 0.
        display.state.SetOffsets(0, -40);
        // Loading and toggling may repaint too, so the count is taken just before the size change.
        const int invalidations = display.window.invalidations;
        display.state.OnClientSizeChanged(c.width, c.height);
        EXPECT_DOUBLE_EQ(display.state.GetZoom(), c.zoom) << c.toggles << " " << c.width;
        EXPECT_EQ(display.state.GetOffsetY(), -40) << "the image row at the top stays there";
        EXPECT_GT(display.window.invalidations, invalidations);
    }
}

TEST(BitmapDisplayFit, AZoomOfTheUsersOwnStaysAcrossSizeChanges)
{
    LoadedDisplay display(800, 600);
    // Holding the button still turns into zooming: after 301 on the clock and three ticks the
    // state zooms in, and the next tick raises the zoom above the fitted 0.5.
    display.state.OnLeftDown({100, 100}, false);
    display.clock.Advance(301);
    display.Tick(3);
    ASSERT_EQ(display.state.GetMouseState(), msZoomingIn);
    display.clock.Advance(100);
    display.Tick();
    display.state.OnLeftUp();
    const double zoomed = display.state.GetZoom();
    ASSERT_GT(zoomed, 0.5);
    display.state.OnClientSizeChanged(200, 150);
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), zoomed);
    // A fit chosen again follows the size once more.
    display.state.ToggleFitMode();
    display.state.OnClientSizeChanged(400, 150);
    // Leaving a zoom of one's own may lead to either fit, so both are accepted: 400 / 800 = 0.5
    // for the width, 150 / 600 = 0.25 for the whole image.
    EXPECT_DOUBLE_EQ(display.state.GetZoom(), display.state.GetFitWidth() ? 0.5 : 0.25);
}

TEST(BitmapDisplayFit, AToggleWithoutAClientOrImageSizeKeepsTheZoom)
{
    CFakeClock clock;
    CRecordingWindow window;
    CBitmapDisplayState noClient(window);
    noClient.FitLoadedImage(200, 100);
    noClient.SetZoom(0.75);
    // Two toggles go through both fit modes, and neither may change the zoom without a client
    // size.
    noClient.ToggleFitMode();
    noClient.ToggleFitMode();
    EXPECT_DOUBLE_EQ(noClient.GetZoom(), 0.75);

    CBitmapDisplayState noImage(window);
    noImage.StoreClientSize(400, 300);
    // An image of 0 by 0 would make the fit divide by zero, so the toggle has to leave the zoom
    // alone.
    noImage.FitLoadedImage(0, 0);
    noImage.SetZoom(0.75);
    noImage.ToggleFitMode();
    EXPECT_DOUBLE_EQ(noImage.GetZoom(), 0.75);
}

TEST(BitmapDisplayFit, AFailedLoadLeavesNoImage)
{
    LoadedDisplay display(100, 300);
    display.state.LoadFailed();
    EXPECT_FALSE(display.state.HoldsImage());
    // With an image this offset would lie far past the lower edge and ask the parent for a step;
    // without one nothing is asked.
    display.state.SetOffsets(0, -10000);
    EXPECT_EQ(display.state.CheckVerticalLimits(), 0);
    EXPECT_TRUE(display.window.steps.empty());
}
} // namespace
