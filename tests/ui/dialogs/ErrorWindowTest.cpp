// The error window: its controls, its size rules, the countdown in its caption and how
// it ends. Ticks, resizing and button presses come from the test's script.
#include "ScopedLayoutScale.h"
#include "support/ModalScript.h"
#include "support/ToolkitWaits.h"
#include "ui/layout/ScopedBestSize.h"

#include "foundation/system/jobs/Clock.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "model/ErrorWindow.h"
#include "platform/MessageBox.h"
#include "ui/dialogs/FehlerFenster.h"
#include "ui/dialogs/FehlerFensterDialog.h"
#include "ui/dialogs/InstallErrorWindow.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/layout/LiveWindow.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <vector>

namespace
{
using Dialog = CFehlerFenster_Dialog;

// The tests open the error window modally and drive it from inside its own loop, since DoModal and
// ShowErrorWindow return only after it has closed. A script made before the call holds steps that
// press buttons, resize or deliver timer ticks, and the results they note are checked afterwards.
// Tests of the dialog itself fill a record and keep the dialog at hand; tests of ShowErrorWindow
// must look for the window among the top-level ones. Ticks are direct calls to OnTimer, so the
// countdown needs no waiting.
void Fill(CFehlerFenster& record, const CString& message, const CString& caption, int autoClose)
{
    record.SetMessageText(message);
    record.SetCaptionText(caption);
    record.SetAutoClose(autoClose);
    record.SetCountdown(5);
    record.SetTimeText(L"10.06.2026 10:30:00");
}

// A missing control or one that is no text edit gives a visible marker, so the comparison fails
// with a readable message instead of reading through null.
wxString ControlText(wxWindow* pDialog, int nId)
{
    auto* pEdit = dynamic_cast<wxTextCtrl*>(FindChildById(pDialog, nId));
    return pEdit ? pEdit->GetValue() : wxString(wxT("<none>"));
}

// The click is handled before this returns, without mouse or focus. A failed ASSERT leaves only
// this function, and the calling step goes on.
void Press(wxWindow* pDialog, int nId)
{
    wxWindow* pButton = FindChildById(pDialog, nId);
    ASSERT_NE(pButton, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, nId);
    click.SetEventObject(pButton);
    pButton->GetEventHandler()->ProcessEvent(click);
}

// The error window that ShowErrorWindow has open, found among the top windows.
Dialog* OpenErrorWindow()
{
    // Hidden windows are passed over, because a closed dialog can still be in the list.
    for (wxWindow* pWnd : wxTopLevelWindows)
        if (auto* pDialog = dynamic_cast<Dialog*>(pWnd); pDialog && pDialog->IsShown())
            return pDialog;
    return nullptr;
}

// The clock installs itself for its own lifetime and must therefore outlive the window whose time
// text is checked. Its fixed moment shows as "10.06.2026 10:30:00" in the German locale.
class CFixedClock : public IClock
{
public:
    CFixedClock() { SetClock(this); }
    ~CFixedClock() override { SetClock(nullptr); }
    ULONGLONG GetTick() const override { return 1000; }
    CLocalTime GetLocalNow() const override { return {2026, 6, 10, 10, 30, 0, 0}; }
};

class ErrorWindowTest : public ::testing::Test
{
protected:
    // ShowErrorWindow reaches the dialog through an installed function; TearDown takes it out
    // again so that other tests do not open this window.
    void SetUp() override { InstallErrorWindow(); }
    void TearDown() override { SetErrorWindowShower(nullptr); }

    // The script has to exist before DoModal, which blocks until the dialog ends. Its second
    // function hides the dialog, a way out of the modal loop if no step closes it. Finished then
    // tells whether the steps really ran, as a dialog that closed early would leave checks undone.
    int RunScripted(Dialog& dialog, std::vector<std::function<void()>> steps)
    {
        CModalScript script(std::move(steps), [&dialog] { dialog.Hide(); });
        const int result = dialog.DoModal();
        EXPECT_TRUE(script.Finished());
        return result;
    }

    // Both scopes are members, so they are in force before a test builds its dialog and its layout
    // is worked out.
    ScopedLayoutScale m_scale;
    // Every control 30 high, taller than the stated heights of the edit and the buttons:
    // their rows grow to it; the message keeps its stated 40.
    ScopedBestSize m_toolkit{SIZE{60, 30}};
};
} // namespace

TEST_F(ErrorWindowTest, OpensAt500By132WithItsControlsAndTexts)
{
    CFehlerFenster record;
    Fill(record, L"Verschieben nicht möglich", L"Titel", 1);
    Dialog dialog(&record);
    wxSize client;
    wxString caption;
    RunScripted(dialog,
                {[&]
                 {
                     // Size and caption are read while the window is open and compared after it
                     // has ended.
                     client = dialog.GetClientSize();
                     caption = dialog.GetTitle();
                     EXPECT_EQ(ControlText(&dialog, Dialog::TimeEditId), wxT("10.06.2026 10:30:00"));
                     EXPECT_EQ(ControlText(&dialog, Dialog::MessageEditId), wxT("Verschieben nicht möglich"));
                     EXPECT_EQ(FindChildById(&dialog, Dialog::TimeLabelId)->GetLabel(), wxT("Zeit"));
                     EXPECT_EQ(FindChildById(&dialog, Dialog::MessageLabelId)->GetLabel(),
                               wxT("Beschreibung"));
                     EXPECT_EQ(FindChildById(&dialog, Dialog::CancelButtonId)->GetLabel(), wxT("Abbrechen"));
                     EXPECT_EQ(FindChildById(&dialog, Dialog::OkButtonId)->GetLabel(), wxT("Ok"));
                     EXPECT_FALSE(FindChildById(&dialog, Dialog::OkButtonId)->GetToolTipText().empty());
                     EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
                     Press(&dialog, Dialog::OkButtonId);
                 }});
    EXPECT_EQ(client, wxSize(500, 132));
    // The record's caption "Titel" is not shown at opening; it first appears with a tick of the
    // countdown.
    EXPECT_EQ(caption, wxT("Fehlermeldung"));
}

TEST_F(ErrorWindowTest, ResizingSnapsBackToTheLimits)
{
    CFehlerFenster record;
    Fill(record, L"Meldung", L"Titel", 0);
    Dialog dialog(&record);
    std::vector<wxSize> seen;
    // Each new size is set in one step and read in the next, so the window has handled the size
    // events and corrected itself before it is measured.
    RunScripted(dialog, {[&]
                         {
                             dialog.SetClientSize(200, 150);
                             Settle();
                         },
                         [&]
                         {
                             seen.push_back(dialog.GetClientSize());
                             dialog.SetClientSize(800, 40);
                             Settle();
                         },
                         [&]
                         {
                             seen.push_back(dialog.GetClientSize());
                             dialog.SetClientSize(12000, 110);
                             Settle();
                         },
                         [&]
                         {
                             seen.push_back(dialog.GetClientSize());
                             Press(&dialog, Dialog::CancelButtonId);
                         }});
    ASSERT_EQ(seen.size(), 3u);
    // The width is held between 236 and 10271 and the height is fixed at 132: 200 by 150 becomes
    // 236 by 132, and 800 by 40 keeps its width. The last request, 12000, is cut to the upper
    // limit.
    EXPECT_EQ(seen[0], wxSize(236, 132));
    EXPECT_EQ(seen[1], wxSize(800, 132));
    EXPECT_EQ(seen[2], wxSize(10271, 132));
}

TEST_F(ErrorWindowTest, CountdownShowsInTheCaptionAndEndsWithOk)
{
    CFehlerFenster record;
    Fill(record, L"Meldung", L"Titel", 1);
    Dialog dialog(&record);
    std::vector<wxString> captions;
    bool shownAfterSixTicks = false;
    // The step runs without going back to the event loop between ticks, so no real timer tick can
    // slip in and shift the count.
    const int result = RunScripted(dialog, {[&]
                                            {
                                                for (int tick = 1; tick <= 6; ++tick)
                                                {
                                                    dialog.OnTimer(Dialog::CountdownTimerId);
                                                    captions.push_back(dialog.GetTitle());
                                                }
                                                shownAfterSixTicks = dialog.IsShown();
                                                // The first tick shows the starting value 5 and the
                                                // sixth shows 00. The window still stands then, and
                                                // only this seventh tick ends it.
                                                dialog.OnTimer(Dialog::CountdownTimerId);
                                            }});
    // Running out counts as Ok, which gives 1, and not as Cancel, which gives 2.
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(shownAfterSixTicks);
    const std::vector<wxString> expected = {wxT("05 Titel"), wxT("04 Titel"), wxT("03 Titel"),
                                            wxT("02 Titel"), wxT("01 Titel"), wxT("00 Titel")};
    EXPECT_EQ(captions, expected);
}

TEST_F(ErrorWindowTest, OtherTimersLeaveTheCountdownAlone)
{
    CFehlerFenster record;
    Fill(record, L"Meldung", L"Titel", 1);
    Dialog dialog(&record);
    RunScripted(dialog, {[&]
                         {
                             // An id other than the countdown's must change neither the caption
                             // nor the count, so the opening caption is still there.
                             dialog.OnTimer(2);
                             EXPECT_EQ(dialog.GetTitle(), wxT("Fehlermeldung"));
                             EXPECT_EQ(record.GetCountdown(), 5);
                             Press(&dialog, Dialog::CancelButtonId);
                         }});
}

TEST_F(ErrorWindowTest, CancelGivesTwoAndOkGivesOneAndStopsTheTimer)
{
    CFehlerFenster record;
    Fill(record, L"Meldung", L"Titel", 1);
    Dialog cancelled(&record);
    // The results are the usual dialog values, IDCANCEL as 2 and IDOK as 1.
    EXPECT_EQ(RunScripted(cancelled, {[&] { Press(&cancelled, Dialog::CancelButtonId); }}), 2);

    Dialog confirmed(&record);
    bool runningBefore = false;
    EXPECT_EQ(RunScripted(confirmed, {[&]
                                      {
                                          // The timer is looked at before the press, as a check
                                          // after the end alone would also pass for a timer that
                                          // never ran.
                                          runningBefore = confirmed.IsTimerRunning();
                                          Press(&confirmed, Dialog::OkButtonId);
                                      }}),
              1);
    EXPECT_TRUE(runningBefore);
    EXPECT_FALSE(confirmed.IsTimerRunning());
}

TEST_F(ErrorWindowTest, ShowErrorWindowWithoutMessageShowsTheTitleAndStaysOpen)
{
    CFixedClock clock;
    ScopedLocaleOverride german(CString(L"de-DE"));
    wxString description;
    wxString timeText;
    std::vector<wxString> captions;
    bool stillShown = false;
    // The script is set up first because ShowErrorWindow blocks further down until the second step
    // closes the window.
    CModalScript script({[&]
                         {
                             Dialog* pDialog = OpenErrorWindow();
                             ASSERT_NE(pDialog, nullptr);
                             description = ControlText(pDialog, Dialog::MessageEditId);
                             timeText = ControlText(pDialog, Dialog::TimeEditId);
                             // Ten ticks go past the seven that would end a window with a
                             // countdown of 5. Without a message there is no countdown, so the
                             // window stays and its caption is empty after each of them.
                             for (int tick = 1; tick <= 10; ++tick)
                             {
                                 pDialog->OnTimer(Dialog::CountdownTimerId);
                                 captions.push_back(pDialog->GetTitle());
                             }
                         },
                         [&]
                         {
                             // The window is looked up afresh in a second step, which shows that
                             // it outlasted a return to the event loop and not just the ticks.
                             Dialog* pDialog = OpenErrorWindow();
                             ASSERT_NE(pDialog, nullptr);
                             stillShown = pDialog->IsShown();
                             Press(pDialog, Dialog::CancelButtonId);
                         }},
                        []
                        {
                            if (Dialog* pDialog = OpenErrorWindow())
                                pDialog->Hide();
                        });
    // Cancel is pressed, which gives 2 from DoModal, yet 1 is returned here, so callers cannot
    // tell the buttons apart by this value.
    EXPECT_EQ(ShowErrorWindow(CString(), CString(L"Vorgang abgebrochen")), 1);
    EXPECT_TRUE(script.Finished());
    // With no message text, the title takes its place in the description.
    EXPECT_EQ(description, wxT("Vorgang abgebrochen"));
    EXPECT_EQ(timeText, wxT("10.06.2026 10:30:00"));
    EXPECT_EQ(captions, std::vector<wxString>(10, wxString()));
    EXPECT_TRUE(stillShown);
}

TEST_F(ErrorWindowTest, ShowErrorWindowWithMessageClosesItselfOnTheSeventhTick)
{
    std::vector<wxString> captions;
    CModalScript script({[&]
                         {
                             Dialog* pDialog = OpenErrorWindow();
                             ASSERT_NE(pDialog, nullptr);
                             EXPECT_EQ(ControlText(pDialog, Dialog::MessageEditId),
                                       wxT("Der Ordner ist gesperrt."));
                             // The loop ends early if the window closes too soon, and the count of
                             // captions below then falls short of 7.
                             for (int tick = 1; tick <= 7 && pDialog->IsShown(); ++tick)
                             {
                                 pDialog->OnTimer(Dialog::CountdownTimerId);
                                 // After the last tick the dialog is hidden but not yet destroyed,
                                 // as ShowErrorWindow cannot return before this step has; its
                                 // title can still be read.
                                 captions.push_back(pDialog->GetTitle());
                             }
                         }},
                        []
                        {
                            if (Dialog* pDialog = OpenErrorWindow())
                                pDialog->Hide();
                        });
    EXPECT_EQ(ShowErrorWindow(CString(L"Der Ordner ist gesperrt."), CString(L"Verschieben")), 1);
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(captions.size(), 7u);
    EXPECT_EQ(captions.front(), wxT("05 Verschieben"));
    // Index 5 is the sixth tick, with 5 - 5 = 0 left. The window is not pressed shut by any step,
    // so the seventh tick must have ended it.
    EXPECT_EQ(captions[5], wxT("00 Verschieben"));
}
