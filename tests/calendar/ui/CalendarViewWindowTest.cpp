// The calendar pane's view with the calendar of a project: all four modes and the
// compact list paint their entries and are rendered for a reviewer; a double click on
// an entry marks its record in the project tree, one on a day writes the date into the
// open follow-up form's date field.
#include "CalendarWindowFixture.h"

#include "calendar/CalendarBodies.h"
#include "calendar/ui/KalenderAnsicht.h"
#include "calendar/ui/Terminkalender.h"
#include "calendar/ui/Wiedervorlage_Dialog.h"
#include "ui/controls/LastFocusedDateEdit.h"
#include "ui/controls/NotifyChangeEdit.h"

#include <wx/frame.h>

#include <set>

namespace
{
// Puts the calendar pane in a second frame beside the project window, so that a test can act on
// the view and check the effect in the tree or the follow-up form. The helpers find painted items
// through the view's hit regions and send mouse events to their centres, without moving the real
// pointer.
class CalendarViewWindowTest : public CalendarWindowTest
{
protected:
    CalendarViewWindowTest()
    {
        OpenWindow();
        m_pFrame->SetSize(1200, 640);
        m_pCalendarFrame = new wxFrame(wxTheApp->GetTopWindow(), wxID_ANY, wxT("Terminkalender"),
                                       wxPoint(0, 0), wxSize(820, 640)); // the top window's
        m_pPane = new CTerminkalender;                                   // the frame's once made
        EXPECT_TRUE(m_pPane->Create(m_pCalendarFrame));
        m_pCalendarFrame->Show();
        PumpFor(50);
        // The pane is rebuilt once it is shown, so that its model holds the entries of the project
        // the base fixture opened.
        m_pPane->RebuildCalendar();
        PumpFor(50);
    }
    // Destroying the frame takes the pane with it as its child. The toolkit deletes a top-level
    // window later, from its event loop, so the pump lets that happen before the base fixture is
    // torn down.
    ~CalendarViewWindowTest() override
    {
        m_pCalendarFrame->Destroy();
        PumpFor(20);
    }

    CKalenderAnsicht* View() const { return m_pPane->GetView(); }
    // Renders at once, without waiting for a paint event, so that the hit regions read next belong
    // to the new mode.
    void ShowMode(int mode)
    {
        View()->SetViewMode(mode, false);
        View()->RenderCalendar();
    }
    // A set, so a record painted in several places counts once and the order of painting does not
    // matter to the comparison.
    std::set<CTreeEntry*> RecordsShown() const
    {
        std::set<CTreeEntry*> records;
        for (const CalendarHitRegion& region : View()->GetHitRegions())
            if (region.kind == CalendarHitEntry)
                records.insert(region.record);
        return records;
    }
    // Returns the first region that fits, or null. A null record and a negative day each match
    // anything. The pointer leads into the view's own list, which a new rendering may replace, so
    // the tests copy the rectangle before they send events.
    const CalendarHitRegion* RegionOf(int kind, CTreeEntry* pRecord, int day = -1) const
    {
        for (const CalendarHitRegion& region : View()->GetHitRegions())
            if (region.kind == kind && (pRecord == nullptr || region.record == pRecord) &&
                (day < 0 || region.day == day))
                return &region;
        return nullptr;
    }
    // Handles one event of the given type, motion included, before it returns. A rectangle from
    // 100 to 200 across is hit at 150.
    void Click(wxEventType type, const CanvasRect& rect)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
        event.SetEventObject(View());
        View()->GetEventHandler()->ProcessEvent(event);
    }
    // The toolkit reports the second press of a double click as a double-click event in place of
    // another button-down, so the sequence is down, up, double click, up. The pump lets work
    // queued by the clicks finish.
    void DoubleClick(const CanvasRect& rect)
    {
        Click(wxEVT_LEFT_DOWN, rect);
        Click(wxEVT_LEFT_UP, rect);
        Click(wxEVT_LEFT_DCLICK, rect);
        Click(wxEVT_LEFT_UP, rect);
        PumpFor(50);
    }
    bool RenderTo(const wxString& fileName)
    {
        return View()->RenderCalendar().ConvertToImage().SaveFile(fileName, wxBITMAP_TYPE_PNG);
    }

    wxFrame* m_pCalendarFrame = nullptr;
    CTerminkalender* m_pPane = nullptr;
};
} // namespace

TEST_F(CalendarViewWindowTest, AllModesPaintTheProjectsEntriesAndAreRendered)
{
    // The month and both lists show all five records. The week of 10 June 2026 runs from Monday
    // the 8th to Sunday the 14th, so m_pOpen, dated Monday the 15th, is missing from the week
    // below.
    const std::set<CTreeEntry*> thisWeek{m_pLetter, m_pInvoice, m_pOverdue, m_pOpen, m_pDone};
    ShowMode(CalendarMonthMode);
    EXPECT_EQ(RecordsShown(), thisWeek);
    EXPECT_TRUE(RenderTo(wxT("calendar_month.png")));

    ShowMode(CalendarWeekMode);
    EXPECT_EQ(RecordsShown(), (std::set<CTreeEntry*>{m_pLetter, m_pInvoice, m_pOverdue, m_pDone}));
    EXPECT_TRUE(RenderTo(wxT("calendar_week.png")));

    ShowMode(CalendarDayMode);
    EXPECT_EQ(RecordsShown(), (std::set<CTreeEntry*>{m_pInvoice, m_pOverdue}))
        << "the overdue follow-up shows today";
    EXPECT_TRUE(RenderTo(wxT("calendar_day.png")));

    ShowMode(CalendarListMode);
    EXPECT_EQ(RecordsShown(), thisWeek);
    EXPECT_TRUE(RenderTo(wxT("calendar_list.png")));
    View()->SetCompact(true);
    // Switching to compact is followed by a new rendering, so that the regions compared next come
    // from the compact layout.
    View()->RenderCalendar();
    EXPECT_EQ(RecordsShown(), thisWeek);
    EXPECT_TRUE(RenderTo(wxT("calendar_list_compact.png")));

    CControlLayoutCheck check(m_pPane);
    const std::vector<std::string> findings = check.Findings();
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
}

TEST_F(CalendarViewWindowTest, HoveringAnEntryShowsItsTipAndAButtonWithoutOneNone)
{
    ShowMode(CalendarWeekMode);
    const CalendarHitRegion* pCard = RegionOf(CalendarHitEntry, m_pInvoice);
    ASSERT_NE(pCard, nullptr);
    const CanvasRect card = pCard->rect;
    Click(wxEVT_MOTION, card);
    // The tip opens with the date, two spaces and the time on a line of their own; the entry's
    // text comes after it.
    EXPECT_TRUE(View()->GetToolTipText().StartsWith(wxT("10.06.2026  14:00\n"))) << View()->GetToolTipText();
    EXPECT_TRUE(View()->GetToolTipText().Contains(wxT("Rechnung Dachdecker"))) << View()->GetToolTipText();
    const CalendarHitRegion* pToday = RegionOf(CalendarHitToday, nullptr);
    ASSERT_NE(pToday, nullptr);
    // Moving from the card straight to the button shows that the card's tip is cleared, not merely
    // never set.
    Click(wxEVT_MOTION, pToday->rect);
    EXPECT_TRUE(View()->GetToolTipText().empty());
}

TEST_F(CalendarViewWindowTest, ADoubleClickOnAnEntryMarksItsRecordInTheProjectTree)
{
    ShowMode(CalendarWeekMode);
    const CalendarHitRegion* pCard = RegionOf(CalendarHitEntry, m_pInvoice);
    ASSERT_NE(pCard, nullptr);
    const CanvasRect card = pCard->rect;
    DoubleClick(card);
    // Both ends are checked: the view's own selection and the current entry of the project tree.
    EXPECT_EQ(View()->GetSelectedRecord(), m_pInvoice);
    EXPECT_EQ(m_pTree->GetCurrentEntry(), m_pInvoice);
}

TEST_F(CalendarViewWindowTest, EnterMarksTheSelectedRecordAndWithoutOneOpensTheDay)
{
    ShowMode(CalendarMonthMode);
    const CalendarHitRegion* pChip = RegionOf(CalendarHitEntry, m_pLetter);
    ASSERT_NE(pChip, nullptr);
    const CanvasRect chip = pChip->rect;
    // A single click only selects the entry in the view; it is Enter that carries the selection
    // over to the tree.
    Click(wxEVT_LEFT_DOWN, chip);
    Click(wxEVT_LEFT_UP, chip);
    wxKeyEvent enter(wxEVT_KEY_DOWN);
    enter.m_keyCode = WXK_RETURN;
    enter.SetEventObject(View());
    View()->GetEventHandler()->ProcessEvent(enter);
    PumpFor(50);
    EXPECT_EQ(m_pTree->GetCurrentEntry(), m_pLetter);
    // The mode is still the month, so Enter went to the record and did not open the day.
    EXPECT_EQ(View()->GetViewMode(), CalendarMonthMode);

    // "Gehe zu..." of the entry's context menu marks the selected record as well.
    Select(m_pInvoice);
    // The tree has to stand on another record first, or the check after the command would pass
    // without the command doing anything.
    ASSERT_EQ(m_pTree->GetCurrentEntry(), m_pInvoice);
    wxCommandEvent goTo(wxEVT_MENU, 19537);
    View()->GetEventHandler()->ProcessEvent(goTo);
    PumpFor(50);
    EXPECT_EQ(m_pTree->GetCurrentEntry(), m_pLetter);

    // With no record selected the same key event takes the other branch and opens 12 June in the
    // day mode.
    View()->SelectEntry(nullptr);
    View()->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(View()->GetViewMode(), CalendarDayMode);
    EXPECT_EQ(View()->GetAnchorDate(), COleDateTime(2026, 6, 12, 0, 0, 0));
}

TEST_F(CalendarViewWindowTest, ADoubleClickOnADayWritesItIntoTheOpenFollowUpsDate)
{
    Select(m_pOpen);
    auto* pEdit = Control<CNotifyChangeEdit>(CWiedervorlage_Dialog::DateEditId);
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetFocus();
    PumpFor(50);
    // The double click writes into whichever date field had the focus last, so this must hold
    // before the calendar is touched.
    ASSERT_EQ(GetLastFocusedDateEdit(), pEdit);

    ShowMode(CalendarWeekMode);
    // Hit regions carry their day as a number, so the date is converted with CalendarDayNumber to
    // be compared with them.
    const CalendarHitRegion* pColumn =
        RegionOf(CalendarHitDay, nullptr, CalendarDayNumber(COleDateTime(2026, 6, 13, 0, 0, 0)));
    ASSERT_NE(pColumn, nullptr);
    CanvasRect lower = pColumn->rect;
    // Only the lowest 40 units of the column are used, to hit the day and not an entry in it. With
    // a bottom edge at 600 the top becomes 560 and the click lands at 580.
    lower.top = lower.bottom - 40;
    DoubleClick(lower);
    EXPECT_EQ(View()->GetSelectedDate(), COleDateTime(2026, 6, 13, 0, 0, 0));
    EXPECT_EQ(pEdit->GetValue(), wxT("13.06.2026"));

    // "Datum übernehmen" of a day's context menu.
    View()->SetContextDate(COleDateTime(2026, 6, 14, 0, 0, 0));
    wxCommandEvent useDate(wxEVT_MENU, 59809);
    View()->GetEventHandler()->ProcessEvent(useDate);
    // The field goes from 13 to 14 June, so the command's write can be told from that of the
    // double click.
    EXPECT_EQ(pEdit->GetValue(), wxT("14.06.2026"));
    // Leaving the record makes the form store the date; until then only the field's text has been
    // checked.
    Select(m_pLetter);
    EXPECT_EQ(m_pOpen->GetDatum(), COleDateTime(2026, 6, 14, 0, 0, 0));
}
