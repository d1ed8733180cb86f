// The calendar pane of the first-start layout under a German desktop, showing December
// 2026 as a month: its cells are too narrow or too low for a holiday's name, so 25 and 26
// December show theirs by the Sunday colour of their numbers, and the tip over the number
// names it. The window is kept as a picture for a reviewer.
#include "StartFixture.h"

#include "../../options/ui/render/ScreenCapture.h"
#include "calendar/CalendarDates.h"
#include "calendar/ui/KalenderAnsicht.h"
#include "calendar/ui/Terminkalender.h"
#include "foundation/system/jobs/Clock.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"

#include <wx/image.h>

#include <cstdlib>
#include <string>

namespace
{
// The calendar's days as on 10 December 2026, the toolkit's time as it runs.
class CDecemberClock : public IClock
{
public:
    CDecemberClock() : m_system(GetClock()) { SetClock(this); }
    ~CDecemberClock() override { SetClock(nullptr); }

    ULONGLONG GetTick() const override { return m_system.GetTick(); }
    CLocalTime GetLocalNow() const override { return {2026, 12, 10, 10, 30, 0, 0}; }

private:
    IClock& m_system;
};

int DayNumber(int day)
{
    return CalendarDayNumber(COleDateTime(2026, 12, day, 0, 0, 0));
}

class FirstStartCalendarHolidays : public ProgramStart
{
protected:
    FirstStartCalendarHolidays()
    {
        setenv("LANG", "de_DE.UTF-8", 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
    }
    ~FirstStartCalendarHolidays() override
    {
        if (!m_bClosed)
            Close();
    }

    CKalenderAnsicht* ShowDecemberAt(const wxSize& size)
    {
        Start({CopyFixtureProject(L"project_two_documents.orp")});
        if (!PumpUntil([] { return GetActiveProjectDocument() != nullptr; }))
            return nullptr;
        Frame()->SetSize(wxRect(wxPoint(0, 0), size));
        Frame()->ShowPaneInFront(CTerminkalender::paneId);
        PumpFor(300);
        auto* pPane = dynamic_cast<CTerminkalender*>(Frame()->GetPaneWindow(CTerminkalender::paneId));
        if (pPane == nullptr || pPane->GetView() == nullptr)
            return nullptr;
        CKalenderAnsicht* pView = pPane->GetView();
        pView->SetViewMode(CalendarMonthMode, true);
        pView->SelectDate(COleDateTime(2026, 12, 9, 0, 0, 0));
        pView->RenderCalendar();
        PumpFor(200);
        return pView;
    }

    static const CalendarHitRegion* RegionOf(CKalenderAnsicht& view, int kind, int day)
    {
        for (const CalendarHitRegion& region : view.GetHitRegions())
            if (region.kind == kind && region.day == day)
                return &region;
        return nullptr;
    }
    // The tip the view shows while the mouse rests at the point.
    static wxString TipAt(CKalenderAnsicht& view, const CanvasRect& rect)
    {
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetPosition(wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
        motion.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(motion);
        return view.GetToolTipText();
    }
    // Pixels of the day's number that are clearly red, as the Sunday colour draws it.
    static int RedPixels(const wxImage& image, const CanvasRect& box)
    {
        int red = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (image.GetRed(x, y) > image.GetGreen(x, y) + 60 &&
                    image.GetRed(x, y) > image.GetBlue(x, y) + 60)
                    ++red;
        return red;
    }

    void CheckTheChristmasDaysAt(const wxSize& size)
    {
        const std::string name = std::to_string(size.x) + "x" + std::to_string(size.y);
        CKalenderAnsicht* pView = ShowDecemberAt(size);
        ASSERT_NE(pView, nullptr) << name;
        // The layout this is about: a pane far narrower than the window.
        EXPECT_LT(pView->GetClientSize().x, size.x / 2) << name;
        const wxImage calendar = pView->RenderCalendar().ConvertToImage();
        const struct
        {
            int day;
            const wchar_t* holiday;
        } days[] = {{25, L"erster Weihnachtstag"}, {26, L"zweiter Weihnachtstag"}, {23, L""}};
        for (const auto& day : days)
        {
            const CalendarHitRegion* pNumber = RegionOf(*pView, CalendarHitDayNumber, DayNumber(day.day));
            ASSERT_NE(pNumber, nullptr) << name << " " << day.day;
            const bool holiday = day.holiday[0] != L'\0';
            EXPECT_EQ(RedPixels(calendar, pNumber->rect) > 0, holiday) << name << " " << day.day;
            EXPECT_EQ(TipAt(*pView, pNumber->rect), wxString(day.holiday)) << name << " " << day.day;
        }
        const wxImage image = CaptureClient(Frame());
        ASSERT_TRUE(image.IsOk());
        EXPECT_TRUE(
            image.SaveFile(wxString("first_start_calendar_december_" + name + ".png"), wxBITMAP_TYPE_PNG));
        EXPECT_TRUE(calendar.SaveFile(wxString("first_start_calendar_december_pane_" + name + ".png"),
                                      wxBITMAP_TYPE_PNG));
    }

    CDecemberClock m_Clock;
};

TEST_F(FirstStartCalendarHolidays, TheChristmasDaysShowTheirHolidayAt1280x800)
{
    CheckTheChristmasDaysAt(wxSize(1280, 800));
}

TEST_F(FirstStartCalendarHolidays, TheChristmasDaysShowTheirHolidayAt1600x1000)
{
    CheckTheChristmasDaysAt(wxSize(1600, 1000));
}
} // namespace
