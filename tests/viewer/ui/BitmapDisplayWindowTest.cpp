/*
 * Drives a real image display in a 400 x 300 frame and checks its zoom, its painted pixels, its
 * queued smoothing job and the events it sends to other windows. A test loads a fixture or a
 * one-colour picture it has just written, sends key or wheel events straight to the control, lets
 * the frame repaint it and reads colours from the back buffer. Zoom counts client pixels per image
 * pixel, so the expected positions follow from image size and client size. The job list, the photo
 * globals and the application's top window are shared by the process, so a test that uses them
 * takes back its job or handler.
 */
#include "DisplayWindowSupport.h"

#include "foundation/system/jobs/FakeTime.h"
#include "foundation/system/jobs/JobList.h"
#include "platform/ui/RegisteredEvents.h"
#include "shell/RegisteredMessages.h"
#include "ui/image/ImageHandlers.h"
#include "ui/image/PhotoImage.h"
#include "viewer/FotoKennzeichnung.h"
#include "viewer/ui/FotoUnscharf.h"
#include "viewer/ui/ViewerStepDocumentEvent.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <cstdio>
#include <vector>

namespace
{
const std::string grey = Rgb(164, 164, 164);

// A one-colour PNG of the size in the temporary folder, removed with the object.
struct TemporaryPicture
{
    TemporaryPicture(int width, int height, const wxColour& colour)
    {
        // PNG saving needs its handler registered with wxImage first; without it SaveFile below
        // would fail.
        EnsureImageHandlers();
        // A unique name; the picture goes beside it with its extension.
        const wxString unique = wxFileName::CreateTempFileName(wxT("orva-display"));
        // CreateTempFileName also creates the file. Only the name is wanted, so the empty file
        // goes at once and the destructor has just the PNG to remove.
        wxRemoveFile(unique);
        path = unique + wxT(".png");
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
        // Kept as a flag because an ASSERT cannot stop a test from inside a constructor; the tests
        // assert it before they load the path.
        saved = image.SaveFile(path, wxBITMAP_TYPE_PNG);
    }
    ~TemporaryPicture() { wxRemoveFile(path); }
    CString Path() const { return CString(path.wc_str()); }

    wxString path;
    bool saved = false;
};

int QueuedJobsNamed(const wchar_t* name)
{
    int count = 0;
    // Used as a plain walk over the list: the predicate answers false for each job, so none is
    // removed and the search goes on to the end.
    GetJobList().RemoveFirstWhere(
        [&](const CvgJob& job)
        {
            if (job.GetName() == name)
                ++count;
            return false;
        });
    return count;
}

// Answers whether a handler consumed the key.
bool PressKey(wxWindow* pWnd, int keyCode)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = keyCode;
    event.SetEventObject(pWnd);
    // Handled at once rather than queued, so a test can check the effect on its next line.
    return pWnd->ProcessWindowEvent(event);
}

void TurnWheel(wxWindow* pWnd, int rotation)
{
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.m_wheelRotation = rotation;
    // With a delta of 120, a rotation of 120 or -120 is exactly one notch.
    event.m_wheelDelta = 120;
    event.SetEventObject(pWnd);
    pWnd->ProcessWindowEvent(event);
}

TEST(BitmapDisplayWindow, ShowsTheChosenPageOfTheFileFitted)
{
    DisplayFrame window;
    CBitmapDisplay* pDisplay = window.pDisplay;
    // The pixel positions and zooms below are worked out from this size, so a different one stops
    // the test here.
    ASSERT_EQ(pDisplay->GetClientSize(), wxSize(400, 300));
    const CString fixture = ViewerFixture("three_pages_300dpi.tif").c_str();

    pDisplay->SetPageIndex(0);
    pDisplay->LoadImageFile(fixture);
    ASSERT_TRUE(pDisplay->HoldsImage());
    EXPECT_EQ(pDisplay->GetPageCount(), 3);
    wxImage shown = window.Shown();
    // 8 x 6 fills 400 x 300 at zoom 50.
    EXPECT_DOUBLE_EQ(pDisplay->GetZoom(), 50.0);
    EXPECT_EQ(PixelAt(shown, 200, 150), Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(shown, 395, 295), Rgb(255, 0, 0));

    // The index is set before the load, which picks the page from it. The path is the same as
    // before, so a repeated path must still bring the new page.
    pDisplay->SetPageIndex(1);
    pDisplay->LoadImageFile(fixture);
    shown = window.Shown();
    EXPECT_EQ(pDisplay->IsDirty(), 0);
    // Rendered for a reviewer to look at; made by this test in the build folder.
    shown.SaveFile(wxT("display.png"), wxBITMAP_TYPE_PNG);
    // 10 x 4 at zoom min(40, 75): 400 x 160 from the top, the grey background below.
    EXPECT_DOUBLE_EQ(pDisplay->GetZoom(), 40.0);
    EXPECT_EQ(PixelAt(shown, 200, 150), Rgb(0, 255, 0));
    EXPECT_EQ(PixelAt(shown, 200, 165), grey);
    EXPECT_EQ(PixelAt(shown, 390, 290), grey);
}

TEST(BitmapDisplayWindow, SpaceTogglesBetweenTheWholeImageAndTheWidth)
{
    TemporaryPicture tall(20, 60, wxColour(0, 0, 255));
    ASSERT_TRUE(tall.saved);
    DisplayFrame window;
    CBitmapDisplay* pDisplay = window.pDisplay;
    pDisplay->LoadImageFile(tall.Path());
    window.Shown();
    // The whole 20 x 60 picture fits at min(400 / 20, 300 / 60) = min(20, 5) = 5.
    EXPECT_DOUBLE_EQ(pDisplay->GetZoom(), 5.0);
    PressKey(pDisplay, WXK_SPACE);
    // Only the width counts now: 400 / 20 = 20. The picture becomes 1200 pixels high and runs past
    // the lower edge, so the pixel at y 295 is still blue.
    EXPECT_DOUBLE_EQ(pDisplay->GetZoom(), 20.0);
    EXPECT_EQ(pDisplay->GetFitWidth(), 1);
    wxImage shown = window.Shown();
    EXPECT_EQ(PixelAt(shown, 5, 295), Rgb(0, 0, 255));
    PressKey(pDisplay, WXK_SPACE);
    EXPECT_DOUBLE_EQ(pDisplay->GetZoom(), 5.0);
    shown = window.Shown();
    // Back at zoom 5 the picture is 100 pixels wide and starts at the left edge, so x 200 is
    // background and x 5 is picture.
    EXPECT_EQ(PixelAt(shown, 200, 150), grey);
    EXPECT_EQ(PixelAt(shown, 5, 150), Rgb(0, 0, 255));

    // Only the idle control toggles.
    pDisplay->SetMouseState(msPanning);
    PressKey(pDisplay, WXK_SPACE);
    EXPECT_DOUBLE_EQ(pDisplay->GetZoom(), 5.0);
    pDisplay->SetMouseState(msIdle);
}

// Counts the calls of DrawContent and then draws as the base class does, so a test can tell a
// fresh drawing from a copy of the back buffer.
class CCountingDisplay : public CBitmapDisplay
{
public:
    using CBitmapDisplay::CBitmapDisplay;
    void DrawContent(wxDC& dc, const wxRect& client) override
    {
        ++drawings;
        CBitmapDisplay::DrawContent(dc, client);
    }
    int drawings = 0;
};

TEST(BitmapDisplayWindow, ARepaintWithTheDirtyFlagClearCopiesTheBackBufferUnchanged)
{
    CCountingDisplay* pDisplay = nullptr;
    // The maker runs inside the frame's constructor, so the local pointer is set once this
    // statement ends. It is kept beside window.pDisplay because that one has the base type and
    // does not show the counter.
    DisplayFrame window(true,
                        [&](wxWindow* pParent)
                        {
                            pDisplay = new CCountingDisplay(pParent, 1009, wxPoint(0, 0), wxSize(400, 300));
                            return pDisplay;
                        });
    pDisplay->LoadImageFile(ViewerFixture("three_pages_300dpi.tif").c_str());
    wxImage shown = window.Shown();
    ASSERT_EQ(PixelAt(shown, 200, 150), Rgb(255, 0, 0));
    EXPECT_EQ(pDisplay->IsDirty(), 0);
    // Only the difference from here on matters, not how many drawings the first paint took.
    const int drawings = pDisplay->drawings;

    // A smaller zoom would leave the centre grey, but nothing marked the content dirty.
    pDisplay->SetZoom(0.5);
    // Shown invalidates the window but not the content. Both paints must therefore reuse the old
    // picture, in which the page still fills the client area at zoom 50.
    shown = window.Shown();
    shown = window.Shown();
    EXPECT_EQ(pDisplay->drawings, drawings);
    EXPECT_EQ(PixelAt(shown, 200, 150), Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(shown, 10, 290), Rgb(255, 0, 0));

    pDisplay->InvalidateAll();
    shown = window.Shown();
    EXPECT_EQ(pDisplay->drawings, drawings + 1);
    // At zoom 0.5 the 8 x 6 page covers only 4 x 3 pixels: the centre is background, while (2, 2)
    // still lies in the page.
    EXPECT_EQ(PixelAt(shown, 200, 150), grey);
    EXPECT_EQ(PixelAt(shown, 2, 2), Rgb(255, 0, 0));
}

TEST(BitmapDisplayWindow, ALoadBeforeTheWindowHasASizeIsFittedAtItsFirstSize)
{
    DisplayFrame window(false);
    CBitmapDisplay* pDisplay = window.pDisplay;
    // At this point the frame has been neither sized nor shown. Show gives it 400 x 300
    // afterwards, and the zoom must then come out as min(400 / 8, 300 / 6) = 50.
    pDisplay->LoadImageFile(ViewerFixture("three_pages_300dpi.tif").c_str());
    window.Show();
    EXPECT_DOUBLE_EQ(pDisplay->GetZoom(), 50.0);
    const wxImage shown = window.Shown();
    EXPECT_EQ(PixelAt(shown, 200, 150), Rgb(255, 0, 0));
}

TEST(BitmapDisplayWindow, ALargePageIsReducedAndSmoothedOnceInTheBackground)
{
    // Made before the first load, so that the job falls due by this clock and the test can pass
    // the delay without waiting.
    CFakeClock clock;
    TemporaryPicture large(3000, 2000, wxColour(40, 80, 120));
    ASSERT_TRUE(large.saved);
    // A job left by an earlier test would spoil the counts below.
    RemoveJobByName(L"FotoUnscharf");
    {
        DisplayFrame window;
        CBitmapDisplay* pDisplay = window.pDisplay;
        pDisplay->LoadImageFile(large.Path());
        // Both sides shrink by the same factor: 2000 * 2621 / 3000 = 1747.3, cut to 1747. Fitted
        // to the window, the zoom is then about 400 / 2621 = 0.15.
        EXPECT_EQ(pDisplay->GetImageWidth(), 2621);
        EXPECT_EQ(pDisplay->GetImageHeight(), 1747);
        EXPECT_LT(pDisplay->GetZoom(), 1.0);
        EXPECT_EQ(QueuedJobsNamed(L"FotoUnscharf"), 1);
        // A second load moves the one job's due time.
        pDisplay->LoadImageFile(large.Path());
        EXPECT_EQ(QueuedJobsNamed(L"FotoUnscharf"), 1);
        ASSERT_NE(g_pPhotoImage, nullptr);
        EXPECT_EQ(g_pPhotoDisplay, pDisplay);

        // Nothing is due yet, so no job runs; after the clock has moved on by 101 the same call
        // runs it.
        EXPECT_FALSE(GetJobList().ProcessNextJob());
        clock.Advance(101);
        EXPECT_TRUE(GetJobList().ProcessNextJob());
        EXPECT_EQ(pDisplay->GetSmoothed(), 1);
        EXPECT_EQ(QueuedJobsNamed(L"FotoUnscharf"), 0);
        const wxImage shown = window.Shown();
        // Smoothing must leave a one-colour area as it was. The point lies well inside the fitted
        // picture, which is about 266 pixels high.
        EXPECT_EQ(PixelAt(shown, 200, 100), Rgb(40, 80, 120));

        // Queued again, then the control goes away before the job runs.
        pDisplay->SetSmoothed(0);
        pDisplay->LoadImageFile(large.Path());
        EXPECT_EQ(QueuedJobsNamed(L"FotoUnscharf"), 1);
    }
    // The end of the scope destroyed the frame and the control while the job stayed queued. Both
    // globals must be null by now, or the late job could reach a control that is gone.
    EXPECT_EQ(g_pPhotoDisplay, nullptr);
    EXPECT_EQ(g_pPhotoImage, nullptr);
    // The job then runs without a control and marks itself done.
    clock.Advance(101);
    bool bRan = false;
    for (int i = 0; i < 3 && !bRan; ++i)
        bRan = GetJobList().ProcessNextJob();
    EXPECT_TRUE(bRan);
    EXPECT_EQ(QueuedJobsNamed(L"FotoUnscharf"), 0);
}

TEST(BitmapDisplayWindow, ScrollingPastThePageEndAsksTheParentForTheNextDocument)
{
    TemporaryPicture tall(20, 60, wxColour(0, 0, 255));
    ASSERT_TRUE(tall.saved);
    DisplayFrame window;
    CBitmapDisplay* pDisplay = window.pDisplay;
    std::vector<int> directions;
    int answer = 1;
    // Plays the parent's part. The answer is captured by reference, so the test can change it
    // between two wheel turns.
    window.pFrame->Bind(EVT_VIEWER_STEP_DOCUMENT,
                        [&](CViewerStepDocumentEvent& event)
                        {
                            directions.push_back(event.GetDirection());
                            event.SetAnswer(answer);
                        });
    pDisplay->LoadImageFile(tall.Path());
    window.Shown();
    pDisplay->ToggleFitMode();
    // At zoom 20 one notch of 120 image pixels takes the lower edge above the middle.
    TurnWheel(pDisplay, -120);
    // A turn with negative rotation asks for the following document with +1, one with positive
    // rotation for the preceding one with -1.
    EXPECT_EQ(directions, std::vector<int>{+1});
    EXPECT_EQ(pDisplay->CheckVerticalLimits(), 1);

    answer = 0;
    directions.clear();
    // Two toggles end in the width fit again, so the second turn starts at zoom 20 like the first.
    pDisplay->ToggleFitMode();
    pDisplay->ToggleFitMode();
    TurnWheel(pDisplay, +120);
    EXPECT_EQ(directions, std::vector<int>{-1});
    // Held with the upper edge at the middle: truncate(150 / 20).
    EXPECT_EQ(pDisplay->CheckVerticalLimits(), 0);
    const wxImage shown = window.Shown();
    // The offset of 7 image pixels puts the upper edge at client y 7 * 20 = 140: 135 is background
    // and 145 is picture.
    EXPECT_EQ(PixelAt(shown, 200, 135), grey);
    EXPECT_EQ(PixelAt(shown, 200, 145), Rgb(0, 0, 255));
}

TEST(BitmapDisplayWindow, UpAndDownSelectInTheMainWindowAndGoOnToTheControl)
{
    DisplayFrame window;
    CBitmapDisplay* pDisplay = window.pDisplay;
    std::vector<int> commands;
    // The commands are expected at the application's top window, not at the frame that holds the
    // display.
    wxWindow* pMain = wxTheApp->GetTopWindow();
    ASSERT_NE(pMain, nullptr);
    auto record = [&](wxCommandEvent& event) { commands.push_back(event.GetId()); };
    pMain->Bind(EVT_REGISTERED_COMMAND, record);
    // A key the control consumed would count as processed.
    EXPECT_FALSE(PressKey(pDisplay, WXK_DOWN));
    EXPECT_FALSE(PressKey(pDisplay, WXK_UP));
    pDisplay->SetMouseState(msZoomingIn);
    EXPECT_FALSE(PressKey(pDisplay, WXK_DOWN));
    pDisplay->SetMouseState(msIdle);
    // Unbind finds a function object only if it is the very one that was bound, hence the named
    // variable. The handler also refers to a local vector and must not stay bound after the test.
    pMain->Unbind(EVT_REGISTERED_COMMAND, record);
    // Exactly two entries: the third key, pressed while zooming in, must not have sent a command.
    EXPECT_EQ(commands, (std::vector<int>{static_cast<int>(g_nMsgSelectNext), static_cast<int>(g_nMsgSelectPrev)}));
}

class CFixedMarking : public CFotoKennzeichnung
{
public:
    // RECT runs left, top, right, bottom, so the corners are given the wrong way round on purpose
    // of the check below: the outline must still come out from (2, 2) to (6, 4).
    void GetBounds(RECT& bounds) override { bounds = {6, 4, 2, 2}; }
    CString GetLabel() override { return L"Betrag"; }
    void SetBounds(const RECT&) override {}
    int IsRectangle() override { return 1; }
};

TEST(BitmapDisplayWindow, TheCurrentMarkingIsOutlinedInGreenOverTheImage)
{
    DisplayFrame window;
    CBitmapDisplay* pDisplay = window.pDisplay;
    pDisplay->LoadImageFile(ViewerFixture("three_pages_300dpi.tif").c_str());
    CFixedMarking marking;
    pDisplay->SetCurrentMarking(&marking);
    pDisplay->InvalidateAll();
    wxImage shown = window.Shown();
    // Image rectangle (2, 2) to (6, 4) at zoom 50: client (100, 100) to (300, 200).
    EXPECT_EQ(PixelAt(shown, 100, 150), Rgb(0, 255, 0));
    // A point inside the rectangle keeps the page's red, so the marking is an outline and not a
    // filled area.
    EXPECT_EQ(PixelAt(shown, 200, 170), Rgb(255, 0, 0));

    // All markings: the label list's and the marking list's are drawn; none is current.
    pDisplay->SetCurrentMarking(nullptr);
    pDisplay->MarkingList().Add(&marking);
    pDisplay->SetShowAllMarkings(1);
    pDisplay->InvalidateAll();
    shown = window.Shown();
    // The same left edge in a darker green: a marking that is listed but not current.
    EXPECT_EQ(PixelAt(shown, 100, 150), Rgb(0, 196, 0));
    // The list holds the address of a local that is destroyed before the window, so it is emptied
    // while the marking still exists.
    pDisplay->MarkingList().RemoveAll();
}
} // namespace
