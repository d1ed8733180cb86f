// The calendar pane as the main window makes it, in a frame of its own with a fixture
// model: the refresh button's place, the header in every mode and at narrow widths with
// its pictures, the chosen mode kept in the profile, and the refresh queued once.
#include "../../foundation/system/jobs/FakeTime.h"
#include "../../options/ui/render/ScreenCapture.h"
#include "support/ControlLayoutCheck.h"
#include "support/ToolkitWaits.h"
#include "support/core/QueuedJobs.h"

#include "calendar/CalendarClassRegistration.h"
#include "calendar/CalendarWalks.h"
#include "calendar/ui/CalendarPaneRegistration.h"
#include "calendar/ui/KalenderAnsicht.h"
#include "calendar/ui/Terminkalender.h"
#include "documents/CalendarEntrySink.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "look/ui/WindowDpi.h"
#include "platform/AppProfile.h"
#include "shell/ShellPaneRegistry.h"
#include "ui/dialogs/MFCMenuButton.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <gtest/gtest.h>

namespace
{
// The view painted anew and then read back from the screen, once the screen shows the
// separator line under the header and the row below it as the view's own picture has them.
wxImage CapturePane(CTerminkalender* pPane)
{
    CKalenderAnsicht& view = *pPane->GetView();
    const int separator = view.GetHeaderHeight() - 1;
    const wxImage own = view.RenderCalendar().ConvertToImage();
    wxImage shown;
    WaitUntil(
        [&]
        {
            view.Refresh(false);
            view.Update();
            Settle();
            shown = CaptureClient(pPane);
            return shown.GetRed(2, separator) == own.GetRed(2, separator) &&
                   shown.GetRed(2, separator + 1) == own.GetRed(2, separator + 1);
        },
        [] { wxMilliSleep(50); });
    return shown;
}

class CCalendarShellPanes : public IShellPanes
{
public:
    ICalendarPane* GetCalendar() override { return pCalendar; }
    ICalendarPane* pCalendar = nullptr;
};

class CalendarPaneTest : public ::testing::Test
{
protected:
    CalendarPaneTest() : m_German(L"de-DE") {}

    void SetUp() override
    {
        EnsureCalendarClassesRegistered();
        m_Clock.SetLocalNow({2026, 6, 10, 10, 30, 0, 0});
        WriteProfileInt(CalendarProfileSection, L"Ansicht", 7);
        RegisterCalendarPane();
        SetShellPanes(&m_Panes);
        Open(m_nWidth, 420);
    }
    void TearDown() override
    {
        SetShellPanes(nullptr);
        if (pFrame != nullptr)
            pFrame->Destroy();
        Settle();
        RemoveJobsQueuedByTheTest();
    }

    // A frame of that client size with the pane made by its registration; a frame made
    // before goes, since the screen of the test display shows a shrunk frame's old picture.
    void Open(int width, int height)
    {
        if (pFrame != nullptr)
        {
            pFrame->Destroy();
            Settle();
        }
        pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Terminkalender"), wxPoint(20, 20));
        pPane = static_cast<CTerminkalender*>(FindShellPane(CTerminkalender::paneId)->Create(pFrame, true));
        ASSERT_NE(pPane, nullptr);
        ShellPaneEntries entries;
        FindShellPane(CTerminkalender::paneId)->Entries(pPane, entries);
        m_Panes.pCalendar = entries.Calendar;
        FillModel();
        pFrame->SetClientSize(width, height);
        pFrame->Show();
        Settle();
        pPane->SetSize(pFrame->GetClientSize());
        Settle();
    }

    // Two projects and a holiday around 10 June 2026.
    void FillModel()
    {
        CCalendarModel& model = pPane->GetModel();
        model.ResetEntries();
        model.AddCalendarEntry(COleDateTime(2026, 6, 10, 0, 0, 0), L"09:30", L"Rückruf Bauamt", nullptr, 0);
        model.AddCalendarEntry(COleDateTime(2026, 6, 12, 0, 0, 0), CString(), L"Rechnung", nullptr, 1);
        model.CompleteEntries();
    }

    CKalenderAnsicht& View() { return *pPane->GetView(); }

    int m_nWidth = 600;
    CFakeClock m_Clock;
    ScopedLocaleOverride m_German;
    CCalendarShellPanes m_Panes;
    wxFrame* pFrame = nullptr;
    CTerminkalender* pPane = nullptr;
};

TEST_F(CalendarPaneTest, TheRefreshButtonFloatsAtTheRightOfTheHeader)
{
    ASSERT_NE(pPane->GetRefreshButton(), nullptr);
    EXPECT_EQ(pPane->GetId(), 1568);
    EXPECT_EQ(View().GetId(), 1090);
    ASSERT_EQ(GetWindowDpi(pPane), 96) << "the place below is the one at 96 dots per inch";
    EXPECT_EQ(pPane->GetRefreshButton()->GetRect(), wxRect(470, 9, 120, 30));
    EXPECT_EQ(pPane->GetRefreshButton()->GetLabel(), wxT("Aktualisieren"));
    EXPECT_EQ(View().GetRightReserve(), 130);
    EXPECT_EQ(View().GetSize(), pPane->GetClientSize());
    const std::vector<std::string> findings = CControlLayoutCheck(pFrame).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
}

TEST_F(CalendarPaneTest, AStoredModeOutsideTheFourOpensTheMonthAndAChosenModeIsKept)
{
    EXPECT_EQ(View().GetViewMode(), CalendarMonthMode);
    EXPECT_EQ(GetProfileInt(CalendarProfileSection, L"Ansicht", 0), 7u);
    View().SetViewMode(CalendarWeekMode, true);
    Settle();
    EXPECT_EQ(GetProfileInt(CalendarProfileSection, L"Ansicht", 0), 2u);
}

TEST_F(CalendarPaneTest, TheHeaderIsPaintedInEveryModeAndAtNarrowWidths)
{
    for (int mode : {CalendarListMode, CalendarDayMode, CalendarWeekMode, CalendarMonthMode})
    {
        View().SetViewMode(mode, false);
        const wxImage image = View().RenderCalendar().ConvertToImage();
        ASSERT_EQ(image.GetWidth(), 600);
        // The default theme's header colour at the left end of the header, white below it.
        EXPECT_EQ(image.GetRed(2, 2), 0xF3) << mode;
        EXPECT_EQ(image.GetRed(2, 47), 0xE4) << mode;
        EXPECT_EQ(image.GetRed(2, 200), 0xFF) << mode;
        const auto& hits = View().GetHitRegions();
        const bool hasArrows =
            std::any_of(hits.begin(), hits.end(),
                        [](const CalendarHitRegion& hit) { return hit.kind == CalendarHitPrevious; });
        EXPECT_EQ(hasArrows, mode != CalendarListMode) << mode;
        // Nothing of the header lies under the pane's button; the body's regions run under it.
        for (const CalendarHitRegion& hit : hits)
        {
            const bool bodyKind = hit.kind >= CalendarHitEntry && hit.kind <= CalendarHitMoreEntries;
            EXPECT_TRUE(bodyKind || hit.rect.right <= 600 - 130) << mode << " kind " << hit.kind;
        }
    }
    View().SetViewMode(CalendarMonthMode, false);
    // What the screen shows, the pane's button over the painted header included.
    const wxImage month = CapturePane(pPane);
    EXPECT_EQ(month.GetRed(2, 2), 0xF3);
    ASSERT_TRUE(month.SaveFile(wxT("calendar_header_month.png"), wxBITMAP_TYPE_PNG));

    for (int width : {450, 390})
    {
        Open(width, 420);
        EXPECT_EQ(View().GetHeaderHeight(), 88) << width;
        const std::vector<std::string> findings = CControlLayoutCheck(pFrame).Findings();
        EXPECT_TRUE(findings.empty()) << ListFindings(findings);
        const wxImage image = View().RenderCalendar().ConvertToImage();
        EXPECT_EQ(image.GetRed(2, 87), 0xE4) << width;
        EXPECT_EQ(image.GetRed(2, 60), 0xF3) << width;
        // Narrow panes turn into the compact list.
        EXPECT_EQ(View().GetViewMode(), CalendarListMode);
        EXPECT_TRUE(View().IsCompact());
        for (const CalendarHitRegion& hit : View().GetHitRegions())
        {
            if (hit.rect.top < 48)
            {
                EXPECT_LE(hit.rect.right, width - 130) << width << " kind " << hit.kind;
            }
        }
    }
}

TEST_F(CalendarPaneTest, TheDocumentsDatesGoToThePanesModelWhileThePaneLives)
{
    const size_t before = pPane->GetModel().GetRawEntries().size();
    AddCalendarEntry(COleDateTime(2026, 6, 15, 0, 0, 0), CString(), L"Frist", nullptr, 1);
    EXPECT_EQ(pPane->GetModel().GetRawEntries().size(), before + 1);
    pFrame->Destroy();
    Settle();
    pFrame = nullptr;
    // Nobody takes the date any more; nothing reaches the destroyed pane.
    AddCalendarEntry(COleDateTime(2026, 6, 16, 0, 0, 0), CString(), L"Frist", nullptr, 1);
    Open(600, 420);
}

TEST_F(CalendarPaneTest, TheFilterAndCompactCommandsReachTheView)
{
    pPane->GetModel().ResetEntries();
    pPane->GetModel().AddCalendarEntry(COleDateTime(2026, 6, 10, 0, 0, 0), CString(), L"A", nullptr, 1);
    pPane->GetModel().CompleteEntries();
    auto command = [this](int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        View().ProcessWindowEvent(event);
    };
    const bool compact = View().IsCompact();
    command(CalendarCommandToggleCompact);
    EXPECT_NE(View().IsCompact(), compact);
    command(CalendarCommandFirstProject);
    // The only project chosen alone: nothing else to hide, so all stay shown.
    EXPECT_TRUE(View().GetHiddenProjects().empty());
    View().SetContextProjectKey(ProjectKey(pPane->GetModel().GetEntries().begin()->second.front()));
    command(CalendarCommandHideContextProject);
    EXPECT_EQ(View().GetHiddenProjects().size(), 1u);
    command(CalendarCommandShowAllProjects);
    EXPECT_TRUE(View().GetHiddenProjects().empty());
}

TEST_F(CalendarPaneTest, TheWheelScrollsTheDayAndTheTimerShowsTheNotice)
{
    CCalendarModel& model = pPane->GetModel();
    model.ResetEntries();
    for (int i = 0; i < 10; ++i)
        model.AddCalendarEntry(COleDateTime(2026, 6, 10, 0, 0, 0), CString(), L"Termin", nullptr, 1);
    model.CompleteEntries();
    View().SetViewMode(CalendarDayMode, false);
    // 16 + 68 x 10 against 420 - 48 - 92.
    EXPECT_EQ(View().GetMaxScrollPosition(), 416);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    View().ProcessWindowEvent(wheel);
    EXPECT_EQ(View().GetScrollPosition(), 144);

    RemoveJobsQueuedByTheTest();
    EXPECT_TRUE(View().GetStatusText().IsEmpty());
    RequestCalendarUpdate();
    EXPECT_TRUE(PumpUntil([this] { return !View().GetStatusText().IsEmpty(); }));
    RemoveJobsQueuedByTheTest();
}

// The test display shows a frame's first picture only, so the narrow pane is opened
// narrow for its picture.
class NarrowCalendarPaneTest : public CalendarPaneTest
{
protected:
    NarrowCalendarPaneTest() { m_nWidth = 390; }
};

TEST_F(NarrowCalendarPaneTest, ShowsTheSwitchInASecondRowBesideTheButton)
{
    const wxImage shown = CapturePane(pPane);
    EXPECT_EQ(shown.GetRed(2, 87), 0xE4);
    EXPECT_EQ(pPane->GetRefreshButton()->GetRect(), wxRect(390 - 130, 9, 120, 30));
    ASSERT_TRUE(shown.SaveFile(wxT("calendar_header_narrow.png"), wxBITMAP_TYPE_PNG));
}

TEST_F(CalendarPaneTest, BothRefreshChoicesLeaveOneQueuedUpdateThatRebuildsTheModel)
{
    RemoveJobsQueuedByTheTest();
    auto choose = [this](int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        pPane->ProcessWindowEvent(command);
    };
    choose(CTerminkalender::refreshAllId);
    choose(CTerminkalender::refreshBelowMarkedId);
    int queued = 0;
    GetJobList().RemoveAllWhere(
        [&queued](const CvgJob& job)
        {
            queued += job.GetName() == L"UpdateCalendar" ? 1 : 0;
            return false;
        });
    EXPECT_EQ(queued, 1);
    EXPECT_FALSE(pPane->GetModel().GetEntries().empty());

    // The notice shows at the next tick while the update waits, and goes after it ran.
    View().PollStatusText();
    EXPECT_FALSE(View().GetStatusText().IsEmpty());
    m_Clock.Advance(100);
    // The list takes its jobs in turn; the program's deferred-delete job may come first.
    for (int round = 0; round < 5 && GetJobList().HasJob(L"UpdateCalendar"); ++round)
        GetJobList().ProcessNextJob();
    EXPECT_FALSE(GetJobList().HasJob(L"UpdateCalendar"));
    // The rebuild walks no project here: the fixture's entries are gone, the holidays are in.
    EXPECT_TRUE(pPane->GetModel().GetEntries().empty());
    EXPECT_FALSE(pPane->GetModel().GetHolidays().empty());
    View().PollStatusText();
    EXPECT_TRUE(View().GetStatusText().IsEmpty());
}
} // namespace
