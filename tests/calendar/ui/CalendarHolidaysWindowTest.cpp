// The public holidays of the model in every mode of the calendar pane, with the clock at
// Sunday 27 December 2026: May 2027 names 1 and 6 May, the week of 21 to 27 December
// names 24 to 26 December, also after the pane's "Aktualisieren"; each picture is kept
// for a reviewer.
#include "../../foundation/system/jobs/FakeTime.h"
#include "support/ControlLayoutCheck.h"
#include "support/ToolkitWaits.h"
#include "support/core/QueuedJobs.h"

#include "calendar/CalendarClassRegistration.h"
#include "calendar/ui/CalendarPaneRegistration.h"
#include "calendar/ui/KalenderAnsicht.h"
#include "calendar/ui/Terminkalender.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "shell/ShellPaneRegistry.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <gtest/gtest.h>

namespace
{
// The key shared by the model's maps and the view's hit regions.
int DayNumber(int year, int month, int day)
{
    return CalendarDayNumber(COleDateTime(year, month, day, 0, 0, 0));
}

// Hands the pane under test to code that asks the shell for its calendar. The pointer is null
// until SetUp has created the pane.
class CCalendarShellPanes : public IShellPanes
{
public:
    ICalendarPane* GetCalendar() override { return pCalendar; }
    ICalendarPane* pCalendar = nullptr;
};

class CalendarHolidaysTest : public ::testing::Test
{
protected:
    CalendarHolidaysTest() : m_German(L"de-DE") {}

    void SetUp() override
    {
        EnsureCalendarClassesRegistered();
        // Set before the pane is created, because today decides which years get holidays, 2025 to
        // 2027 here, and where the list opens.
        m_Clock.SetLocalNow({2026, 12, 27, 10, 30, 0, 0});
        RegisterCalendarPane();
        SetShellPanes(&m_Panes);
        pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Terminkalender"), wxPoint(20, 20));
        // The pane is found by its id, so it has to be registered before this line.
        pPane = static_cast<CTerminkalender*>(FindShellPane(CTerminkalender::paneId)->Create(pFrame, true));
        ASSERT_NE(pPane, nullptr);
        m_Panes.pCalendar = pPane;
        pFrame->SetClientSize(1200, 700);
        pFrame->Show();
        Settle();
        // Gives the pane the full 1200 by 700 client area. The day test measures its area from the
        // right edge at 1200, so a different width would move the name out of it.
        pPane->SetSize(pFrame->GetClientSize());
        Settle();
        // No project is open: the calendar holds the holidays of 2025 to 2027 only.
        pPane->RebuildCalendar();
        Settle();
    }
    void TearDown() override
    {
        // Goes first, since the registered panes still point to the calendar that is destroyed
        // with the frame.
        SetShellPanes(nullptr);
        pFrame->Destroy();
        // In wxWidgets Destroy only schedules a frame's deletion; handling the pending events
        // carries it out. Jobs are removed after that, so none is left over for the next test.
        Settle();
        RemoveJobsQueuedByTheTest();
    }

    CKalenderAnsicht& View() { return *pPane->GetView(); }

    // Mode and date are set before the drawing, so the hit regions read afterwards belong to the
    // picture just drawn.
    void Show(int mode, const COleDateTime& date)
    {
        View().SetViewMode(mode, false);
        View().SelectDate(date);
        View().RenderCalendar();
    }
    // Gives the last region of this kind and day, or null when the day is not in the picture. The
    // pointer leads into the view's own list, so it should not be kept across another drawing.
    const CalendarHitRegion* RegionOf(int kind, int day)
    {
        const CalendarHitRegion* pFound = nullptr;
        for (const CalendarHitRegion& region : View().GetHitRegions())
            if (region.kind == kind && region.day == day)
                pFound = &region;
        return pFound;
    }
    // The tip the view shows while the mouse rests at the point.
    wxString TipAt(int x, int y)
    {
        // A made-up motion event handled directly, so the tip is up to date on return and the real
        // mouse has no part in it.
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetPosition(wxPoint(x, y));
        motion.SetEventObject(&View());
        View().GetEventHandler()->ProcessEvent(motion);
        return View().GetToolTipText();
    }
    // Whether the view with its holidays draws anything in the area that it does not draw
    // without them.
    bool DrawnOnlyWithHolidays(const CanvasRect& area)
    {
        // Draws with and without the holiday map and compares the two images. Each is converted
        // into its own image before the next drawing, so they do not depend on the view's bitmap.
        const wxImage with = View().RenderCalendar().ConvertToImage();
        View().SetHolidayMap(nullptr);
        const wxImage without = View().RenderCalendar().ConvertToImage();
        // Puts the model's map back and draws once more, which leaves picture and hit regions as
        // the caller had them.
        View().SetHolidayMap(&pPane->GetModel().GetHolidays());
        View().RenderCalendar();
        // Right and bottom are exclusive. One pixel that differs in red or blue is enough.
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (with.GetRed(x, y) != without.GetRed(x, y) || with.GetBlue(x, y) != without.GetBlue(x, y))
                    return true;
        return false;
    }
    void ExpectTheMayHolidays()
    {
        Show(CalendarMonthMode, COleDateTime(2027, 5, 6, 0, 0, 0));
        const struct
        {
            int day;
            const wchar_t* name;
        } holidays[] = {{1, L"Tag der Arbeit"}, {6, L"Christi Himmelfahrt"}};
        for (const auto& holiday : holidays)
        {
            const int day = DayNumber(2027, 5, holiday.day);
            const CalendarHitRegion* pCell = RegionOf(CalendarHitDay, day);
            const CalendarHitRegion* pLabel = RegionOf(CalendarHitDayNumber, day);
            ASSERT_NE(pCell, nullptr) << holiday.day;
            ASSERT_NE(pLabel, nullptr) << holiday.day;
            // Copied, because DrawnOnlyWithHolidays draws again while the cell's edges are still
            // needed to describe its area.
            const CanvasRect cell = pCell->rect;
            // Near the lower left corner, away from the number at the top, so the tip has to
            // belong to the whole cell.
            EXPECT_EQ(TipAt(cell.left + 20, cell.bottom - 10), wxString(holiday.name)) << holiday.day;
            // Starts 4 pixels right of the number and covers 24 rows, so that the number itself is
            // outside the compared area.
            EXPECT_TRUE(DrawnOnlyWithHolidays({pLabel->rect.right + 4, cell.top + 4, cell.right - 6, cell.top + 28}))
                << "the name beside the day's number on " << holiday.day;
        }
        // The counter-check: 5 May is no holiday, and the same spot in its cell must show no tip.
        const CalendarHitRegion* pPlain = RegionOf(CalendarHitDay, DayNumber(2027, 5, 5));
        ASSERT_NE(pPlain, nullptr);
        EXPECT_TRUE(TipAt(pPlain->rect.left + 20, pPlain->rect.bottom - 10).empty());
    }
    void ExpectTheChristmasHolidays()
    {
        Show(CalendarWeekMode, COleDateTime(2026, 12, 24, 0, 0, 0));
        const struct
        {
            int day;
            const wchar_t* name;
        } holidays[] = {{24, L"Heiligabend"}, {25, L"erster Weihnachtstag"}, {26, L"zweiter Weihnachtstag"}};
        for (const auto& holiday : holidays)
        {
            const CalendarHitRegion* pCell = RegionOf(CalendarHitDay, DayNumber(2026, 12, holiday.day));
            ASSERT_NE(pCell, nullptr) << holiday.day;
            const CanvasRect cell = pCell->rect;
            // 60 pixels below the cell's top lies in the band from 54 to 70 that is compared next,
            // so tip and drawn name are checked at the same place.
            EXPECT_EQ(TipAt(cell.left + 8, cell.top + 60), wxString(holiday.name)) << holiday.day;
            EXPECT_TRUE(DrawnOnlyWithHolidays({cell.left + 4, cell.top + 54, cell.right - 5, cell.top + 70}))
                << "the name in the band cell of " << holiday.day;
        }
    }

    CFakeClock m_Clock;
    ScopedLocaleOverride m_German;
    CCalendarShellPanes m_Panes;
    wxFrame* pFrame = nullptr;
    CTerminkalender* pPane = nullptr;
};

TEST_F(CalendarHolidaysTest, TheMonthOfMay2027NamesItsHolidays)
{
    ExpectTheMayHolidays();
    // Drawn anew for the file, after the comparison has put the holidays back.
    ASSERT_TRUE(View().RenderCalendar().ConvertToImage().SaveFile(wxT("calendar_holidays_may_2027.png"),
                                                                  wxBITMAP_TYPE_PNG));
    // Runs on the frame and so covers the controls around the drawing; the findings are listed in
    // the message when there are any.
    const std::vector<std::string> findings = CControlLayoutCheck(pFrame).Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
}

TEST_F(CalendarHolidaysTest, TheWeekOfChristmas2026NamesItsHolidays)
{
    ExpectTheChristmasHolidays();
    ASSERT_TRUE(View().RenderCalendar().ConvertToImage().SaveFile(wxT("calendar_holidays_week_52_2026.png"),
                                                                  wxBITMAP_TYPE_PNG));
}

TEST_F(CalendarHolidaysTest, TheDayAndTheListNameTheHolidaysOfDaysWithoutEntries)
{
    Show(CalendarDayMode, COleDateTime(2026, 12, 25, 0, 0, 0));
    const CalendarHitRegion* pBody = RegionOf(CalendarHitDay, DayNumber(2026, 12, 25));
    ASSERT_NE(pBody, nullptr);
    EXPECT_EQ(TipAt(pBody->rect.left + 20, pBody->rect.bottom - 20), wxT("erster Weihnachtstag"));
    // The name stands at the right of the date band, above the entry count.
    const int bandTop = View().GetHeaderHeight();
    // Covers x from 900 to 1180 and 24 rows that begin 20 pixels below the header.
    EXPECT_TRUE(DrawnOnlyWithHolidays({1200 - 300, bandTop + 20, 1200 - 20, bandTop + 44}));
    ASSERT_TRUE(View().RenderCalendar().ConvertToImage().SaveFile(wxT("calendar_holidays_day.png"),
                                                                  wxBITMAP_TYPE_PNG));

    // The normal and the compact list are laid out separately, so both have to show the same days
    // and tips.
    for (const bool compact : {false, true})
    {
        View().SetViewMode(CalendarListMode, false);
        View().SetCompact(compact);
        View().RenderCalendar();
        // The list opens at today; the holidays after it follow in their weeks.
        for (const int day : {DayNumber(2026, 12, 27), DayNumber(2026, 12, 31), DayNumber(2027, 1, 1)})
            EXPECT_NE(RegionOf(CalendarHitDay, day), nullptr) << compact << " " << day;
        // Days with neither an entry nor a holiday get no row, otherwise the rows found above
        // would prove nothing.
        EXPECT_EQ(RegionOf(CalendarHitDay, DayNumber(2026, 12, 30)), nullptr) << "no entry, no holiday";
        const CalendarHitRegion* pRow = RegionOf(CalendarHitDay, DayNumber(2027, 1, 1));
        ASSERT_NE(pRow, nullptr);
        // The middle of the row's height, which fits the rows of both layouts.
        EXPECT_EQ(TipAt(pRow->rect.left + 10, (pRow->rect.top + pRow->rect.bottom) / 2), wxT("Neujahr"));
        ASSERT_TRUE(View().RenderCalendar().ConvertToImage().SaveFile(
            compact ? wxT("calendar_holidays_list_compact.png") : wxT("calendar_holidays_list.png"),
            wxBITMAP_TYPE_PNG));
    }
}

TEST_F(CalendarHolidaysTest, TheHolidaysStayAfterTheRefreshOfTheWholeRange)
{
    // Clears jobs left from SetUp, so an UpdateCalendar job seen below stems from the refresh
    // command.
    RemoveJobsQueuedByTheTest();
    wxCommandEvent command(wxEVT_MENU, CTerminkalender::refreshAllId);
    pPane->ProcessWindowEvent(command);
    // Moves the fake clock on so that the queued update becomes due.
    m_Clock.Advance(100);
    // Works the update off in at most five rounds; a job that kept queuing itself would fail the
    // check below instead of hanging the test.
    for (int round = 0; round < 5 && GetJobList().HasJob(L"UpdateCalendar"); ++round)
        GetJobList().ProcessNextJob();
    ASSERT_FALSE(GetJobList().HasJob(L"UpdateCalendar"));
    Settle();
    // Month and week are checked in full again, 2027 and 2026 both, because the refresh rebuilds
    // the range and could lose the holidays of either year.
    ExpectTheMayHolidays();
    ExpectTheChristmasHolidays();
}
} // namespace
