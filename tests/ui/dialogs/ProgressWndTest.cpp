// The progress window: percent in the caption, text updates at most every 333 ms, its
// kept place, cancelling by button and Esc, the wait for close, the events that reach
// other windows while the work pumps, and a window made hidden that disables the other
// windows only once it shows.
#include "support/ModalScript.h"

#include "foundation/system/jobs/Clock.h"
#include "platform/AppProfile.h"
#include "ui/dialogs/ProgressWnd.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <atomic>
#include <cstdlib>
#include <memory>

// Drives real progress windows against a frame that plays the main window, and checks what is
// shown, what is stored and which windows are enabled. Text timing runs on a clock the test steps
// by hand, and the window's place goes through the profile, which the fixture resets before each
// test. Since the window works inside the caller's loop, the tests queue events and then call
// PumpMessages, or let a script act while the window waits to be closed. This event type stands
// for a result sent to another window during such work.
wxDEFINE_EVENT(ORVA_TEST_WORKER_RESULT, wxCommandEvent);

namespace
{
// Replaces the clock while it lives, and time moves only through Advance. Declare it before the
// progress window, so that it is in place first and removed last.
class CSteppedClock : public IClock
{
public:
    CSteppedClock() { SetClock(this); }
    ~CSteppedClock() override { SetClock(nullptr); }
    ULONGLONG GetTick() const override { return m_tick; }
    CLocalTime GetLocalNow() const override { return {}; }
    void Advance(ULONGLONG milliseconds) { m_tick += milliseconds; }

private:
    // Atomic, so that a tick read on another thread while the test advances the clock is not a
    // data race.
    std::atomic<ULONGLONG> m_tick{5000};
};

wxString ShownText(const CProgressWnd& progress)
{
    auto* pText = dynamic_cast<wxStaticText*>(progress.GetWindow()->FindWindow(11));
    // GetLabelText removes mnemonic marks, so a text with "&" compares equal only if the window
    // escaped it when setting the label. The fallback string makes a missing control show up as a
    // plain mismatch.
    return pText ? pText->GetLabelText() : wxString(wxT("<none>"));
}

// The event is processed before the function returns, so a test can look at the result at once
// without pumping.
void PressEscapeIn(wxWindow* pWnd)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(pWnd);
    pWnd->GetEventHandler()->ProcessEvent(key);
}

// Writes the same two profile values that the window uses for its kept place.
void StorePosition(int x, int y)
{
    WriteProfileInt(L"Settings", L"X", x);
    WriteProfileInt(L"Settings", L"Y", y);
}

class ProgressWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pMain = new wxFrame(nullptr, wxID_ANY, wxT("ORVA"), wxPoint(100, 80), wxSize(600, 400));
        m_pMain->Show();
        // Overwrites the place left by an earlier test, so that each test starts from the same
        // one.
        StorePosition(-1, -1);
    }
    void TearDown() override
    {
        wxTheApp->SetTopWindow(nullptr);
        delete m_pMain;
        wxTheApp->ProcessIdle(); // windows destroyed by the progress windows go now
    }

    wxFrame* m_pMain = nullptr;
};
} // namespace

TEST_F(ProgressWndTest, CaptionShowsThePercentWhenItChanges)
{
    CProgressWnd progress(nullptr, CString(L"Berechne..."));
    ASSERT_NE(progress.GetWindow(), nullptr);
    EXPECT_EQ(progress.GetWindow()->GetTitle(), wxT("Berechne..."));
    progress.SetRange(0, 3);
    progress.SetStep(1);
    std::vector<wxString> captions;
    for (int step = 1; step <= 3; ++step)
    {
        // StepIt returns the position before the step: 0, 1, 2. The captions then show 1/3 as 33,
        // 2/3 rounded up to 67, and 3/3 as 100.
        EXPECT_EQ(progress.StepIt(), step - 1);
        captions.push_back(progress.GetWindow()->GetTitle());
    }
    const std::vector<wxString> expected = {wxT("Berechne... [33]"), wxT("Berechne... [67]"),
                                            wxT("Berechne... [100]")};
    EXPECT_EQ(captions, expected);

    progress.SetRange(0, 100);
    progress.SetPos(42);
    EXPECT_EQ(progress.GetWindow()->GetTitle(), wxT("Berechne... [42]"));
}

TEST_F(ProgressWndTest, EqualBoundsGiveZeroPercent)
{
    CProgressWnd progress(nullptr, CString(L"Suche..."));
    progress.SetRange(0, 100);
    progress.SetPos(50);
    progress.SetRange(7, 7);
    // The range 7 to 7 has no width, so the percentage must be 0 rather than a division by zero.
    // The returned 50 shows that SetRange left the old position alone, even though it lies outside
    // the new bounds.
    EXPECT_EQ(progress.SetPos(7), 50);
    EXPECT_EQ(progress.GetWindow()->GetTitle(), wxT("Suche... [0]"));
}

TEST_F(ProgressWndTest, TextWithin333MsOfTheLastIsSkipped)
{
    CSteppedClock clock;
    CProgressWnd progress(nullptr, CString(L"Kopiere..."));
    progress.SetText(CString(L"Dokument 1"));
    EXPECT_EQ(ShownText(progress), wxT("Dokument 1"));
    clock.Advance(100);
    progress.SetText(CString(L"Dokument 2"));
    EXPECT_EQ(ShownText(progress), wxT("Dokument 1"));
    clock.Advance(233); // 333 ms after the first: still too soon
    progress.SetText(CString(L"Dokument 3"));
    EXPECT_EQ(ShownText(progress), wxT("Dokument 1"));
    clock.Advance(1);
    // The ticks are 5000 for the first text, 5100 and 5333 for the dropped ones and 5334 here.
    // Dropped texts must not restart the interval: counted from 5333, only 1 ms would have passed
    // and this text would be lost as well.
    progress.SetText(CString(L"Dokument 4 & 5"));
    EXPECT_EQ(ShownText(progress), wxT("Dokument 4 & 5"));
}

TEST_F(ProgressWndTest, ThePlaceIsKeptAndAPlaceOffTheScreenCentresTheWindow)
{
    {
        CProgressWnd progress(nullptr, CString(L"Bearbeite..."));
        // The place is written when the window is destroyed at the end of this block, so the
        // profile may be read only after it.
        progress.GetWindow()->Move(40, 30);
    }
    EXPECT_EQ(static_cast<int>(GetProfileInt(L"Settings", L"X", -1)), 40);
    EXPECT_EQ(static_cast<int>(GetProfileInt(L"Settings", L"Y", -1)), 30);
    {
        CProgressWnd progress(nullptr, CString(L"Bearbeite..."));
        EXPECT_EQ(progress.GetWindow()->GetPosition(), wxPoint(40, 30));
        // Keeps this window's destructor from writing to the profile.
        progress.m_bSavePosition = FALSE;
    }

    // Off the screen: centred on its parent, the main window.
    const int screenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    StorePosition(screenWidth + 5000, 30);
    CProgressWnd progress(nullptr, CString(L"Bearbeite..."));
    progress.m_bSavePosition = FALSE;
    EXPECT_EQ(progress.GetWindow()->GetParent(), m_pMain);
    const wxRect window = progress.GetWindow()->GetRect();
    const wxRect main = m_pMain->GetRect();
    // Each centre is computed with integer halves, which can lose a pixel on either side, so a
    // difference of up to 2 is accepted.
    EXPECT_LE(std::abs(window.x + window.width / 2 - (main.x + main.width / 2)), 2);
    EXPECT_LE(std::abs(window.y + window.height / 2 - (main.y + main.height / 2)), 2);
}

TEST_F(ProgressWndTest, WindowHasItsSizeAndButton)
{
    CProgressWnd progress(nullptr, CString(L"Texterkennung..."));
    progress.m_bSavePosition = FALSE;
    EXPECT_EQ(progress.GetWindow()->GetClientSize().x, 410);
    EXPECT_TRUE(progress.GetWindow()->HasFlag(wxSTAY_ON_TOP));
    EXPECT_EQ(progress.GetCancelButton()->GetLabel(), wxT("Abbrechen"));
    EXPECT_TRUE(progress.GetWindow()->IsShown());
}

TEST_F(ProgressWndTest, OtherWindowsAreDisabledWhileItLives)
{
    {
        CProgressWnd progress(nullptr, CString(L"Bearbeite..."));
        progress.m_bSavePosition = FALSE;
        // The window disables the others on construction and must leave itself usable. The inner
        // block ends its life, and only then is the main window expected to be enabled again.
        EXPECT_FALSE(m_pMain->IsEnabled());
        EXPECT_TRUE(progress.GetWindow()->IsEnabled());
    }
    EXPECT_TRUE(m_pMain->IsEnabled());
}

TEST_F(ProgressWndTest, AWindowMadeHiddenDisablesTheOthersOnlyOnceItShowsAndInputWaitsTillThen)
{
    int clicks = 0;
    m_pMain->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent&) { ++clicks; });
    {
        // These arguments make a window that starts hidden.
        CProgressWnd progress(nullptr, CString(L"Importiere Daten"), FALSE, false);
        progress.m_bSavePosition = FALSE;
        EXPECT_FALSE(progress.GetWindow()->IsShown());
        EXPECT_TRUE(m_pMain->IsEnabled()) << "no window is disabled behind a window nobody sees";
        // wxQueueEvent takes ownership of the event. While the progress window is hidden, the main
        // window is still enabled, so pumping itself has to hold the click back.
        wxQueueEvent(m_pMain, new wxMouseEvent(wxEVT_LEFT_DOWN));
        progress.PumpMessages();
        EXPECT_EQ(clicks, 0) << "a click must not start other work in the middle of this one";
        // The first position shows the window, and from then on disabling the main window keeps
        // input away.
        progress.SetPos(1);
        EXPECT_TRUE(progress.GetWindow()->IsShown());
        EXPECT_FALSE(m_pMain->IsEnabled());
    }
    EXPECT_TRUE(m_pMain->IsEnabled());
}

TEST_F(ProgressWndTest, EscapeAnywhereCancelsAndHides)
{
    CProgressWnd progress(nullptr, CString(L"Bearbeite..."));
    progress.m_bSavePosition = FALSE;
    // Pumping with no key pressed must not cancel, so the change below comes from Escape alone.
    progress.PumpMessages();
    EXPECT_FALSE(progress.Cancelled());
    // Sent to the main frame, not to the progress window: the key has to work wherever the focus
    // is, even in a window that is disabled.
    PressEscapeIn(m_pMain);
    EXPECT_TRUE(progress.Cancelled());
    EXPECT_FALSE(progress.GetWindow()->IsShown());
    progress.SetPos(50); // a cancelled window stays hidden
    EXPECT_FALSE(progress.GetWindow()->IsShown());
}

TEST_F(ProgressWndTest, CancelButtonCancels)
{
    CProgressWnd progress(nullptr, CString(L"Bearbeite..."));
    progress.m_bSavePosition = FALSE;
    wxButton* pButton = progress.GetCancelButton();
    wxCommandEvent click(wxEVT_BUTTON, pButton->GetId());
    click.SetEventObject(pButton);
    // The queue takes ownership of a heap object, hence the clone of the local event. Nothing
    // happens until PumpMessages delivers it, as with a click made during the work.
    wxQueueEvent(pButton, click.Clone());
    progress.PumpMessages();
    EXPECT_TRUE(progress.Cancelled());
    EXPECT_FALSE(progress.GetWindow()->IsShown());
}

TEST_F(ProgressWndTest, EventsForOtherWindowsAreHandledOnceWhileTheWorkPumps)
{
    int handled = 0;
    m_pMain->Bind(ORVA_TEST_WORKER_RESULT, [&](wxCommandEvent&) { ++handled; });
    CProgressWnd progress(nullptr, CString(L"Bearbeite..."));
    progress.m_bSavePosition = FALSE;
    wxQueueEvent(m_pMain, new wxCommandEvent(ORVA_TEST_WORKER_RESULT));
    progress.PumpMessages();
    EXPECT_EQ(handled, 1);
    // A second round shows that the event was taken off the queue and not delivered again.
    progress.PumpMessages();
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(progress.Cancelled());
}

TEST_F(ProgressWndTest, WaitForCloseShowsSchliessenAndEndsOnEscape)
{
    wxString buttonText;
    bool shownWhileWaiting = false;
    auto progress = std::make_unique<CProgressWnd>(nullptr, CString(L"Kopiere..."));
    progress->m_bSavePosition = FALSE;
    progress->m_bWaitForClose = true;
    // reset() empties the unique_ptr before it runs the destructor, so the script could not reach
    // the window through it while the destructor waits.
    CProgressWnd* pProgress = progress.get(); // still alive while its destructor waits
    // Has to be set up before reset(), which blocks until the window is closed. The last closure
    // calls Cancel, which can also end the wait.
    CModalScript script({[&]
                         {
                             buttonText = pProgress->GetCancelButton()->GetLabel();
                             shownWhileWaiting = pProgress->GetWindow()->IsShown();
                             PressEscapeIn(pProgress->GetWindow());
                         }},
                        [&] { pProgress->Cancel(); });
    progress->SetText(CString(L"Fertig"));
    progress.reset(); // waits until the script pressed Esc
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(buttonText, wxT("Schließen"));
    EXPECT_TRUE(shownWhileWaiting);
}

TEST_F(ProgressWndTest, WaitForCloseWaitsForTheButton)
{
    CProgressWnd progress(nullptr, CString(L"Kopiere..."));
    progress.m_bSavePosition = FALSE;
    wxString shownText;
    CModalScript script({[&]
                         {
                             shownText = ShownText(progress);
                             wxButton* pButton = progress.GetCancelButton();
                             wxCommandEvent click(wxEVT_BUTTON, pButton->GetId());
                             click.SetEventObject(pButton);
                             pButton->GetEventHandler()->ProcessEvent(click);
                         }},
                        [&] { progress.Cancel(); });
    // Waits here and not in the destructor, and shows the given text meanwhile. The cancel button
    // serves as the close button, so closing this way also leaves Cancelled() true.
    progress.WaitForClose(CString(L"3 Dokumente kopiert"));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(shownText, wxT("3 Dokumente kopiert"));
    EXPECT_TRUE(progress.Cancelled());
}
