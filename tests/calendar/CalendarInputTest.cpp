// The calendar view's answers to injected mouse and key events on the hit list that a
// paint on the recording canvas recorded: the hit test, hover, clicks, double clicks,
// the right button, keys, the thumb drag, context menus and tooltips.
#include "CalendarViewTestSupport.h"

#include "calendar/CalendarInput.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/TreeEntry.h"

namespace
{
// Each test fills m_Entries through AddEntry, calls Show to lay out and paint the view, looks up a
// region with First and sends the input functions a point inside it. The order matters, because
// the hit regions come from the last paint: an entry added after Show is not there to be hit until
// the next one.
class CalendarInputTest : public CalendarViewTest
{
protected:
    // Appends to the entries of that day, so several calls with one date stack up in call order.
    // The returned reference holds only until the next entry is added to the same day, since the
    // vector may then move its elements.
    CCalendarEntry& AddEntry(int year, int month, int day, const CString& text, CTreeEntry* pRecord = nullptr,
                             const CString& project = L"")
    {
        CCalendarEntry entry = ProjectEntry(Day(year, month, day), project);
        entry.text = text;
        entry.record = pRecord;
        std::vector<CCalendarEntry>& entries = m_Entries[DayNumber(year, month, day)];
        entries.push_back(entry);
        return entries.back();
    }
    // The day is selected again after the mode change so that the test starts from exactly this
    // day in the new mode, whatever the change did to the selection. The false keeps the mode
    // change out of notifiedModes, which lets tests count only the changes that input caused.
    // Painting comes last because it needs the size, mode and entries set before it.
    void Show(int mode, const COleDateTime& day, int width = 700, int height = 500)
    {
        m_View.SetViewSize(width, height);
        m_View.SelectDate(day);
        m_View.SetViewMode(mode, false);
        m_View.SelectDate(day);
        m_View.RefreshEntries();
        Paint();
    }
    // Draws the view again and so renews its hit regions. The canvas is emptied first, so it holds
    // the calls of one paint only.
    void Paint()
    {
        m_Canvas.calls.clear();
        m_View.DrawCalendar(m_Canvas);
    }
    // Returns the first region of the kind in list order, and a negative day accepts every day.
    // The pointer leads into the view's own list, so use it before the next paint or copy the
    // point out of it first.
    const CalendarHitRegion* First(int kind, int day = -1) const
    {
        for (const CalendarHitRegion& region : m_View.GetHitRegions())
            if (region.kind == kind && (day < 0 || region.day == day))
                return &region;
        return nullptr;
    }
    static CanvasPoint Centre(const CanvasRect& rect)
    {
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    // Turns the index from the hit test into a region kind. A miss has a negative index and
    // becomes -1, so it is never used as a subscript.
    int KindAt(CanvasPoint point) const
    {
        const int index = HitTestRegions(m_View, point.x, point.y);
        return index < 0 ? -1 : m_View.GetHitRegions()[static_cast<size_t>(index)].kind;
    }

    CRecordingCanvas m_Canvas;
    // The records are members so that they stay alive through the whole test. The view drops
    // records that are no longer valid, and here only their addresses are compared.
    CTreeEntry m_Record;
    CTreeEntry m_Other;
};
} // namespace

// Regions overlap, since a card lies inside the column of its day. The hit test has to prefer the
// card, and above the lower edge of the header it must not report a card at all.
TEST_F(CalendarInputTest, ACardWinsOverItsColumnAndACardUnderTheHeaderIsNotHit)
{
    for (int k = 0; k < 8; ++k)
        AddEntry(2026, 6, 11, L"Karte");
    Show(CalendarWeekMode, Day(2026, 6, 10), 700, 400);
    const CalendarHitRegion* pCard = First(CalendarHitEntry);
    ASSERT_NE(pCard, nullptr);
    EXPECT_EQ(KindAt(Centre(pCard->rect)), CalendarHitEntry);
    // Three pixels left of the card is outside it but still in the column, so the day answers.
    EXPECT_EQ(KindAt({pCard->rect.left - 3, pCard->rect.top + 10}), CalendarHitDay);

    // In the list, which has no band, a card can reach under the header.
    Show(CalendarListMode, Day(2026, 6, 10), 700, 400);
    const CalendarHitRegion* pHidden = nullptr;
    // Scrolls in steps of 7 pixels and repaints until a card straddles the lower edge of the
    // header. The loop stops at the first find, before another paint could invalidate pHidden.
    for (int position = 0; position <= m_View.GetMaxScrollPosition() && pHidden == nullptr; position += 7)
    {
        m_View.SetScrollPosition(position);
        Paint();
        // The card must begin more than 4 pixels above the header's edge, so that the point 2
        // pixels above the edge, tested below, surely lies within its rectangle.
        for (const CalendarHitRegion& region : m_View.GetHitRegions())
            if (region.kind == CalendarHitEntry && region.rect.top < m_View.GetHeaderHeight() - 4 &&
                region.rect.bottom > m_View.GetHeaderHeight())
                pHidden = &region;
    }
    ASSERT_NE(pHidden, nullptr);
    // Both points have the same x and lie within the same card, 3 pixels apart. Only the header's
    // edge between them decides whether the card is hit.
    EXPECT_NE(KindAt({pHidden->rect.left + 40, m_View.GetHeaderHeight() - 2}), CalendarHitEntry);
    EXPECT_EQ(KindAt({pHidden->rect.left + 40, m_View.GetHeaderHeight() + 1}), CalendarHitEntry);
    const CalendarHitRegion* pToday = First(CalendarHitToday);
    ASSERT_NE(pToday, nullptr);
    EXPECT_EQ(KindAt(Centre(pToday->rect)), CalendarHitToday) << "header buttons are hit";
}

// Compares the repaint counter before and after each move, because a hover that repaints on every
// mouse message would be correct in its state but wasteful.
TEST_F(CalendarInputTest, HoverIgnoresDaysAndFollowsEntriesUntilTheMouseLeaves)
{
    AddEntry(2026, 6, 11, L"Chip", &m_Record);
    Show(CalendarMonthMode, Day(2026, 6, 10));
    const int before = m_View.repaints;
    const CalendarHitRegion* pDay = First(CalendarHitDay, DayNumber(2026, 6, 20));
    ASSERT_NE(pDay, nullptr);
    OnCalendarMouseMove(m_View, Centre(pDay->rect).x, Centre(pDay->rect).y);
    EXPECT_FALSE(m_View.GetHover().valid);
    EXPECT_EQ(m_View.repaints, before) << "a day changes nothing";

    const CalendarHitRegion* pChip = First(CalendarHitEntry);
    ASSERT_NE(pChip, nullptr);
    const CanvasPoint chip = Centre(pChip->rect);
    OnCalendarMouseMove(m_View, chip.x, chip.y);
    EXPECT_TRUE(m_View.GetHover().valid);
    EXPECT_EQ(m_View.GetHover().record, &m_Record);
    // An entry is identified by its record, and the day of the hover stays 0.
    EXPECT_EQ(m_View.GetHover().day, 0);
    const int hovered = m_View.repaints;
    // One pixel further is still the same chip, so neither the hover nor the counter may change.
    OnCalendarMouseMove(m_View, chip.x + 1, chip.y);
    EXPECT_EQ(m_View.repaints, hovered) << "the same region repaints nothing";
    OnCalendarMouseLeave(m_View);
    EXPECT_FALSE(m_View.GetHover().valid);
}

TEST_F(CalendarInputTest, TheDayNumberAndTheMoreLineOpenTheDayAndTellThePane)
{
    // Nine entries are more than the month cell can show, which is what makes the paint record a
    // region for the remaining ones.
    for (int k = 0; k < 9; ++k)
        AddEntry(2026, 6, 17, L"viele");
    for (const int kind : {CalendarHitDayNumber, CalendarHitMoreEntries})
    {
        // The click of the previous round left the view in the day mode, so each round has to show
        // the month again to get its regions back.
        Show(CalendarMonthMode, Day(2026, 6, 10));
        m_View.notifiedModes.clear();
        const CalendarHitRegion* pRegion = First(kind, DayNumber(2026, 6, 17));
        ASSERT_NE(pRegion, nullptr) << kind;
        // The point is copied before the click, because the click changes the mode and with it the
        // view that pRegion belongs to.
        const CanvasPoint point = Centre(pRegion->rect);
        OnCalendarLeftButtonDown(m_View, point.x, point.y);
        EXPECT_EQ(m_View.GetViewMode(), CalendarDayMode) << kind;
        EXPECT_EQ(m_View.GetAnchorDate(), Day(2026, 6, 17)) << kind;
        // Comparing the whole vector also proves that the pane is told once and not twice.
        EXPECT_EQ(m_View.notifiedModes, std::vector<int>{CalendarDayMode}) << kind;
    }
}

// Selects a record first, so that the second click can show that choosing a day clears it again.
TEST_F(CalendarInputTest, AClickOnACellOnlySelectsTheDayAndOnAnEntrySelectsItsRecord)
{
    AddEntry(2026, 6, 11, L"Chip", &m_Record);
    Show(CalendarMonthMode, Day(2026, 6, 10));
    const CalendarHitRegion* pChip = First(CalendarHitEntry);
    ASSERT_NE(pChip, nullptr);
    OnCalendarLeftButtonDown(m_View, Centre(pChip->rect).x, Centre(pChip->rect).y);
    EXPECT_EQ(m_View.GetSelectedRecord(), &m_Record);
    const CalendarHitRegion* pCell = First(CalendarHitDay, DayNumber(2026, 6, 24));
    ASSERT_NE(pCell, nullptr);
    // The lower right corner of the cell, 5 pixels in, keeps clear of the day number, whose click
    // would open the day instead.
    OnCalendarLeftButtonDown(m_View, pCell->rect.right - 5, pCell->rect.bottom - 5);
    EXPECT_EQ(m_View.GetSelectedRecord(), nullptr);
    EXPECT_EQ(m_View.GetSelectedDate(), Day(2026, 6, 24));
    EXPECT_EQ(m_View.GetViewMode(), CalendarMonthMode);
}

// The hit regions keep the record pointer from the paint, so input can arrive after the record is
// deleted. Each input path has to check the pointer before using it: click, double click, context
// menu and tooltip.
TEST_F(CalendarInputTest, ARecordGoneSinceThePaintIsNeitherSelectedNorOffered)
{
    auto* pGone = new CTreeEntry; // deleted below, as a closed project deletes its records
    AddEntry(2026, 6, 11, L"weg", pGone, L"Bau");
    // Painting before the delete is the point of the test, since it leaves a region that still
    // refers to the record.
    Show(CalendarMonthMode, Day(2026, 6, 10));
    // Shows that the record counted as valid until now, so the results below come from its
    // deletion.
    ASSERT_TRUE(IsValidPtr(pGone));
    delete pGone;
    const CalendarHitRegion* pChip = First(CalendarHitEntry);
    ASSERT_NE(pChip, nullptr);
    const CanvasPoint point = Centre(pChip->rect);
    OnCalendarLeftButtonDown(m_View, point.x, point.y);
    EXPECT_EQ(m_View.GetSelectedRecord(), nullptr);
    // The click is not lost: the entry's day is selected although its record is not.
    EXPECT_EQ(m_View.GetSelectedDate(), Day(2026, 6, 11));
    OnCalendarDoubleClick(m_View, point.x, point.y);
    EXPECT_EQ(m_View.GetSelectedRecord(), nullptr);
    EXPECT_EQ(PrepareContextMenu(m_View, point.x, point.y).kind, CalendarContextMenuRequest::Kind::None);
    EXPECT_TRUE(GetToolTipText(m_View, HitTestRegions(m_View, point.x, point.y)).IsEmpty());
}

// The view selects the day but does not use the date itself. It hands the date back in the answer,
// and the caller acts on useDate.
TEST_F(CalendarInputTest, ADoubleClickOnADayAsksForItsDate)
{
    Show(CalendarWeekMode, Day(2026, 6, 10));
    const CalendarHitRegion* pColumn = First(CalendarHitDay, DayNumber(2026, 6, 12));
    ASSERT_NE(pColumn, nullptr);
    const CanvasPoint point{Centre(pColumn->rect).x, pColumn->rect.bottom - 10};
    // A double click reaches a window as a press followed by the double click message, so the test
    // sends both in that order.
    OnCalendarLeftButtonDown(m_View, point.x, point.y);
    const CalendarInputAnswer answer = OnCalendarDoubleClick(m_View, point.x, point.y);
    EXPECT_TRUE(answer.useDate);
    EXPECT_EQ(answer.date, Day(2026, 6, 12));
    EXPECT_EQ(m_View.GetSelectedDate(), Day(2026, 6, 12));
}

TEST_F(CalendarInputTest, EnterOpensTheDayOnlyWithoutARecordAndNotInTheDay)
{
    AddEntry(2026, 6, 11, L"Chip", &m_Record);
    // The 12th has no entry, so no record is selected and Enter takes the day. The record on the
    // 11th must not matter.
    Show(CalendarMonthMode, Day(2026, 6, 12));
    OnCalendarKeyDown(m_View, CalendarKey::Enter);
    EXPECT_EQ(m_View.GetViewMode(), CalendarDayMode);
    EXPECT_EQ(m_View.GetAnchorDate(), Day(2026, 6, 12));
    EXPECT_EQ(m_View.notifiedModes, std::vector<int>{CalendarDayMode});

    // Enter has switched to the day view, so the month is shown again before its chip is looked
    // up.
    Show(CalendarMonthMode, Day(2026, 6, 12));
    const CalendarHitRegion* pChip = First(CalendarHitEntry);
    ASSERT_NE(pChip, nullptr);
    OnCalendarLeftButtonDown(m_View, Centre(pChip->rect).x, Centre(pChip->rect).y);
    OnCalendarKeyDown(m_View, CalendarKey::Enter);
    EXPECT_EQ(m_View.GetViewMode(), CalendarMonthMode) << "a selected record goes to the tree instead";
}

// Up is one day in the week and seven in the month: from the 10th it leads to the 9th or to the
// 3rd, and Right then goes on to the 4th.
TEST_F(CalendarInputTest, ArrowsMoveTheSelectionOrScrollByMode)
{
    Show(CalendarWeekMode, Day(2026, 6, 10));
    OnCalendarKeyDown(m_View, CalendarKey::Up);
    EXPECT_EQ(m_View.GetSelectedDate(), Day(2026, 6, 9));
    Show(CalendarMonthMode, Day(2026, 6, 10));
    OnCalendarKeyDown(m_View, CalendarKey::Up);
    EXPECT_EQ(m_View.GetSelectedDate(), Day(2026, 6, 3));
    OnCalendarKeyDown(m_View, CalendarKey::Right);
    EXPECT_EQ(m_View.GetSelectedDate(), Day(2026, 6, 4));

    // Ten entries make the day higher than the view. Without more than 48 pixels to scroll, the
    // position would stop short of a full step and the comparison below would fail.
    for (int k = 0; k < 10; ++k)
        AddEntry(2026, 6, 10, L"Termin");
    Show(CalendarDayMode, Day(2026, 6, 10));
    ASSERT_GT(m_View.GetMaxScrollPosition(), 48);
    OnCalendarKeyDown(m_View, CalendarKey::Down);
    EXPECT_EQ(m_View.GetScrollPosition(), 48);
    OnCalendarKeyDown(m_View, CalendarKey::Up);
    EXPECT_EQ(m_View.GetScrollPosition(), 0);
    // In the day view the arrows move the content only, and the selected day stays.
    EXPECT_EQ(m_View.GetSelectedDate(), Day(2026, 6, 10));
}

TEST_F(CalendarInputTest, TheListLeavesLeftAndRightAndPagesByTheVisibleHeight)
{
    // Entries on 28 days give the list enough height to scroll a whole page down from its first
    // position.
    for (int d = 1; d <= 28; ++d)
        AddEntry(2026, 6, d, L"Termin");
    Show(CalendarListMode, Day(2026, 6, 10));
    // An unhandled key is reported back, so the caller can pass it on.
    EXPECT_FALSE(OnCalendarKeyDown(m_View, CalendarKey::Left).handled);
    EXPECT_FALSE(OnCalendarKeyDown(m_View, CalendarKey::Right).handled);
    // This is the position the list opens with. Home scrolls to today and has to arrive at the
    // same place, which ties the opening position to today's row.
    const int start = m_View.GetScrollPosition();
    OnCalendarKeyDown(m_View, CalendarKey::PageDown);
    EXPECT_EQ(m_View.GetScrollPosition(), start + m_View.GetVisibleHeight() - 40);
    OnCalendarKeyDown(m_View, CalendarKey::Home);
    EXPECT_EQ(m_View.GetScrollPosition(), start);
}

TEST_F(CalendarInputTest, DraggingTheThumbToTheTrackBottomGivesTheMaximum)
{
    for (int k = 0; k < 12; ++k)
        AddEntry(2026, 6, 10, L"Termin");
    Show(CalendarDayMode, Day(2026, 6, 10));
    // The bar is copied with the geometry at position 0, because the drag below has to be measured
    // from where the thumb was gripped.
    const CalendarScrollBar bar = m_View.GetScrollBar();
    ASSERT_GT(bar.thumb.Height(), 0);
    const CanvasPoint grip = Centre(bar.thumb);
    EXPECT_TRUE(OnCalendarLeftButtonDown(m_View, grip.x, grip.y).captureMouse);
    // The thumb's lower edge is moved by exactly the distance to the lower end of the track. The
    // last pixel of the drag has to give the maximum and not a rounded value just below it.
    OnCalendarMouseMove(m_View, grip.x, grip.y + (bar.track.bottom - bar.thumb.bottom));
    EXPECT_EQ(m_View.GetScrollPosition(), m_View.GetMaxScrollPosition());
    EXPECT_TRUE(OnCalendarLeftButtonUp(m_View).releaseMouse);

    // Back at the top, the track below the thumb is free to be clicked.
    m_View.SetScrollPosition(0);
    Paint();
    OnCalendarLeftButtonDown(m_View, grip.x, m_View.GetScrollBar().track.bottom - 2);
    // A click on the track moves one page, as PageDown does, and the maximum caps it when less
    // than a page is left.
    EXPECT_EQ(m_View.GetScrollPosition(),
              std::min(m_View.GetMaxScrollPosition(), m_View.GetVisibleHeight() - 40));
}

// Opening a context menu stores its day or project in the view, because the command chosen later
// arrives without a position.
TEST_F(CalendarInputTest, ContextMenusKeepTheirDayAndProject)
{
    AddEntry(2026, 6, 11, L"Chip", &m_Record, L"Bau");
    AddEntry(2026, 6, 12, L"ohne", &m_Other);
    Show(CalendarMonthMode, Day(2026, 6, 10));
    const CalendarHitRegion* pWithProject = First(CalendarHitEntry, DayNumber(2026, 6, 11));
    ASSERT_NE(pWithProject, nullptr);
    const CalendarContextMenuRequest entry =
        PrepareContextMenu(m_View, Centre(pWithProject->rect).x, Centre(pWithProject->rect).y);
    EXPECT_EQ(entry.kind, CalendarContextMenuRequest::Kind::Entry);
    EXPECT_EQ(entry.project, CString(L"Bau"));
    // The literal is split after \x1F because a hex escape takes in every hex digit that follows:
    // in one piece the B and the a of Bau would become part of the character.
    EXPECT_EQ(m_View.GetContextProjectKey(), CString(L"\x1F"
                                                     L"Bau"));
    const CalendarHitRegion* pWithout = First(CalendarHitEntry, DayNumber(2026, 6, 12));
    ASSERT_NE(pWithout, nullptr);
    // The entry without a project comes second, so a project left over from the first menu would
    // show here.
    EXPECT_TRUE(
        PrepareContextMenu(m_View, Centre(pWithout->rect).x, Centre(pWithout->rect).y).project.IsEmpty());

    const CalendarHitRegion* pCell = First(CalendarHitDay, DayNumber(2026, 6, 25));
    ASSERT_NE(pCell, nullptr);
    EXPECT_EQ(PrepareContextMenu(m_View, pCell->rect.right - 4, pCell->rect.bottom - 4).kind,
              CalendarContextMenuRequest::Kind::Day);
    EXPECT_EQ(m_View.GetContextDate(), Day(2026, 6, 25));
    // The command is given only the view and must take the 25th from the stored context date. The
    // day selected by Show was the 10th.
    OnOpenDayView(m_View);
    EXPECT_EQ(m_View.GetViewMode(), CalendarDayMode);
    EXPECT_EQ(m_View.GetAnchorDate(), Day(2026, 6, 25));
}

TEST_F(CalendarInputTest, TipsForEntriesButtonsAndHolidays)
{
    // The map is handed over by address and lives to the end of the test, past the last paint and
    // tooltip query.
    CCalendarModel::HolidayMap holidays{{DayNumber(2026, 6, 4), L"Fronleichnam"},
                                        {DayNumber(2026, 6, 11), L"Festtag"}};
    m_View.SetHolidayMap(&holidays);
    AddEntry(2026, 6, 11, L"Feier", &m_Record);
    Show(CalendarWeekMode, Day(2026, 6, 10));
    const CalendarHitRegion* pEmptyHoliday = First(CalendarHitDay, DayNumber(2026, 6, 4));
    // The week shown runs from Monday the 8th to the 14th, so the 4th has no column.
    EXPECT_EQ(pEmptyHoliday, nullptr) << "another week";
    const CalendarHitRegion* pColumn = First(CalendarHitDay, DayNumber(2026, 6, 11));
    ASSERT_NE(pColumn, nullptr);
    // Near the lower end of the column the point is below the card, so the tip comes from the day
    // and names the holiday.
    const CanvasPoint below{Centre(pColumn->rect).x, pColumn->rect.bottom - 5};
    const int tool = ToolTipRegionAt(m_View, below.x, below.y);
    ASSERT_GE(tool, 0);
    EXPECT_EQ(GetToolTipText(m_View, tool), CString(L"Festtag"));
    const CalendarHitRegion* pCard = First(CalendarHitEntry);
    ASSERT_NE(pCard, nullptr);
    // The same day is a holiday, yet over the card the entry's own tip wins.
    EXPECT_EQ(GetToolTipText(m_View, ToolTipRegionAt(m_View, Centre(pCard->rect).x, Centre(pCard->rect).y)),
              CString(L"11.06.2026\r\nFeier"));
    const CalendarHitRegion* pToday = First(CalendarHitToday);
    ASSERT_NE(pToday, nullptr);
    EXPECT_EQ(ToolTipRegionAt(m_View, Centre(pToday->rect).x, Centre(pToday->rect).y), -1);

    Show(CalendarMonthMode, Day(2026, 6, 10));
    const CalendarHitRegion* pHolidayCell = First(CalendarHitDay, DayNumber(2026, 6, 4));
    ASSERT_NE(pHolidayCell, nullptr);
    const int holidayTool =
        ToolTipRegionAt(m_View, pHolidayCell->rect.right - 4, pHolidayCell->rect.bottom - 4);
    ASSERT_GE(holidayTool, 0) << "a holiday without entries is named too";
    EXPECT_EQ(GetToolTipText(m_View, holidayTool), CString(L"Fronleichnam"));
    const CalendarHitRegion* pPlainCell = First(CalendarHitDay, DayNumber(2026, 6, 5));
    ASSERT_NE(pPlainCell, nullptr);
    // A plain day gives no tool at all, not a tool with an empty text.
    EXPECT_EQ(ToolTipRegionAt(m_View, pPlainCell->rect.right - 4, pPlainCell->rect.bottom - 4), -1);
}

// In a month as narrow as the first-start layout makes it the name has no room in the
// cell: the tip names the holiday over its red number and over the rest of the cell.
TEST_F(CalendarInputTest, ANarrowMonthNamesAHolidayInTheTipOverItsNumber)
{
    CCalendarModel::HolidayMap holidays{{DayNumber(2026, 12, 25), L"erster Weihnachtstag"}};
    m_View.SetHolidayMap(&holidays);
    Show(CalendarMonthMode, Day(2026, 12, 10), 440, 330);
    const CalendarHitRegion* pNumber = First(CalendarHitDayNumber, DayNumber(2026, 12, 25));
    const CalendarHitRegion* pCell = First(CalendarHitDay, DayNumber(2026, 12, 25));
    ASSERT_NE(pNumber, nullptr);
    ASSERT_NE(pCell, nullptr);
    // The number and the rest of the cell are separate regions with different click actions, so
    // each has to find the holiday by itself.
    for (const CanvasPoint point :
         {Centre(pNumber->rect), CanvasPoint{pCell->rect.right - 4, pCell->rect.bottom - 4}})
    {
        const int tool = ToolTipRegionAt(m_View, point.x, point.y);
        ASSERT_GE(tool, 0) << point.x << "," << point.y;
        EXPECT_EQ(GetToolTipText(m_View, tool), CString(L"erster Weihnachtstag"));
    }
    // The 23rd is no holiday and shows that a number alone brings no tip.
    const CalendarHitRegion* pPlainNumber = First(CalendarHitDayNumber, DayNumber(2026, 12, 23));
    ASSERT_NE(pPlainNumber, nullptr);
    EXPECT_EQ(ToolTipRegionAt(m_View, Centre(pPlainNumber->rect).x, Centre(pPlainNumber->rect).y), -1);
}
