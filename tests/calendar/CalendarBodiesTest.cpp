// The four bodies on the recording canvas: what the list, week, day and month draw
// where, and the hit regions they record, with German and English texts.
#include "CalendarViewTestSupport.h"

#include "calendar/CalendarBodies.h"
#include "calendar/CalendarDrawing.h"
#include "calendar/CalendarMonthGrid.h"

#include <algorithm>

namespace
{
// A test adds entries, calls Show, draws one body and then reads the recorded canvas calls and the
// view's hit regions. Rectangles are given as left, top, right, bottom, and the bodies drawn here
// all start at y = 48, which is why 48 begins so many sums.
class CalendarBodiesTest : public CalendarViewTest
{
protected:
    // A minute of -1 stands for an all-day entry and leaves the time text empty; 570 gives
    // "09:30". The returned reference points into the day's vector, so adding another entry to the
    // same day can invalidate it.
    CCalendarEntry& AddEntry(int day, const CString& text, int minute = -1, const CString& project = L"")
    {
        CCalendarEntry entry;
        entry.date = COleDateTime(static_cast<DATE>(day));
        entry.text = text;
        entry.minuteOfDay = minute;
        if (minute >= 0)
            entry.timeText.Format(L"%02d:%02d", minute / 60, minute % 60);
        entry.project = project;
        std::vector<CCalendarEntry>& entries = m_Entries[day];
        entries.push_back(entry);
        return entries.back();
    }
    // Call this after adding entries, because the scroll range is computed here. The day is
    // selected again after the mode change so that it holds whatever the change did to the
    // selection. Calls and hit regions are emptied last, so a test sees only what its own draw
    // records.
    void Show(int mode, const COleDateTime& day)
    {
        m_View.SelectDate(day);
        m_View.SetViewMode(mode, false);
        m_View.SelectDate(day);
        m_View.UpdateScrollRange();
        m_Canvas.calls.clear();
        m_View.ClearHitRegions();
    }
    // Returns the first call whose text matches exactly, or null. The pointer leads into the
    // recorded calls and is lost as soon as they are cleared or drawn again.
    const CanvasCall* FindText(const CString& text) const
    {
        for (const CanvasCall& call : m_Canvas.calls)
            if (call.kind == CanvasCall::Text && call.text == text)
                return &call;
        return nullptr;
    }
    // Keeps the order in which the regions were recorded; several tests rely on it when they index
    // the result.
    std::vector<CanvasRect> RegionsOf(int kind) const
    {
        std::vector<CanvasRect> rects;
        for (const CalendarHitRegion& region : m_View.GetHitRegions())
            if (region.kind == kind)
                rects.push_back(region.rect);
        return rects;
    }
    bool Filled(const CanvasRect& rect, COLORREF colour) const
    {
        // The canvas records position and size, not edges, so the rectangle is converted first.
        // Comparing the doubles exactly works because they come from whole pixels.
        const CanvasRectF shape{static_cast<double>(rect.left), static_cast<double>(rect.top),
                                static_cast<double>(rect.Width()), static_cast<double>(rect.Height())};
        return std::any_of(m_Canvas.calls.begin(), m_Canvas.calls.end(),
                           [&](const CanvasCall& call)
                           {
                               return call.kind == CanvasCall::FillRoundedRect && call.rectF == shape &&
                                      call.fill == CanvasColourOf(colour);
                           });
    }
    int Accent() const { return static_cast<int>(m_View.GetThemeColours().accent); }

    // 10 June 2026 is a Wednesday in calendar week 24, which runs from 8 to 14 June; the expected
    // texts and columns follow from that.
    const int m_Today = DayNumber(2026, 6, 10);
    CRecordingCanvas m_Canvas;
};
} // namespace

TEST_F(CalendarBodiesTest, TheListShowsTodayWithoutEntriesUnderItsWeekInTheAccent)
{
    Show(CalendarListMode, Day(2026, 6, 10));
    DrawCalendarListBody(m_View, m_Canvas, {0, 48, 600, 400});
    const CanvasCall* pHeader = FindText(L"KW 24   \u00B7   8. Jun \u2013 14. Jun 2026");
    ASSERT_NE(pHeader, nullptr);
    EXPECT_EQ(pHeader->outline, CanvasColourOf(static_cast<COLORREF>(Accent())));
    EXPECT_EQ(pHeader->font, CanvasFont::SemiBold8);
    // The header begins 6 below the body's top, at 48 + 6 = 54, and is 32 high, so the first day
    // row starts at 86.
    EXPECT_EQ(pHeader->rect, (CanvasRect{16, 54, 584, 86}));
    const CanvasCall* pEmpty = FindText(L"Keine Einträge");
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_EQ(pEmpty->rect, (CanvasRect{104, 86 + 10, 584, 86 + 46}));
    EXPECT_NE(FindText(L"MI"), nullptr);
    EXPECT_EQ(RegionsOf(CalendarHitDay), (std::vector<CanvasRect>{{0, 86, 600, 86 + 84}}));
    EXPECT_EQ(RegionsOf(CalendarHitDayNumber), (std::vector<CanvasRect>{{14, 86 + 28, 50, 86 + 64}}));
    EXPECT_EQ(m_Canvas.Of(CanvasCall::PushClip).front().rect, (CanvasRect{0, 48, 600, 400}));
    // A margin of 6, the week header of 32, one empty day of 84 and 16 at the end make 138.
    EXPECT_EQ(GetCalendarListContentHeight(m_View), 6 + 32 + 84 + 16);
}

TEST_F(CalendarBodiesTest, TheSelectedDateBarShowsOnlyWhileNoRecordIsSelected)
{
    CCalendarEntry& entry = AddEntry(DayNumber(2026, 6, 20), L"Termin");
    // The entry's own address serves as a record key that is distinct and not null.
    entry.record = reinterpret_cast<CTreeEntry*>(&entry);
    Show(CalendarListMode, Day(2026, 6, 10));
    const CanvasRect bar{0, 86 + 1, 3, 86 + 84};
    DrawCalendarListBody(m_View, m_Canvas, {0, 48, 600, 400});
    EXPECT_TRUE(Filled(bar, static_cast<COLORREF>(Accent())));
    m_View.SelectEntry(&m_Entries.at(DayNumber(2026, 6, 20)).front());
    // With the date set back to 10 June, a missing bar can only come from the selected record and
    // not from a date that moved. Clearing the calls removes the bar recorded by the first draw.
    m_View.SelectDate(Day(2026, 6, 10));
    m_Canvas.calls.clear();
    DrawCalendarListBody(m_View, m_Canvas, {0, 48, 600, 400});
    EXPECT_FALSE(Filled(bar, static_cast<COLORREF>(Accent())));
}

TEST_F(CalendarBodiesTest, TheFullListDrawsTimesCardsAndTheHolidayLine)
{
    const int day = DayNumber(2026, 6, 11);
    AddEntry(day, L"Ganzer Tag");
    AddEntry(day, L"Besprechung", 9 * 60 + 30);
    CCalendarModel::HolidayMap holidays{{day, L"Fronleichnam"}};
    m_View.SetHolidayMap(&holidays);
    m_View.SetViewSize(600, 800);
    Show(CalendarListMode, Day(2026, 6, 10));
    DrawCalendarListBody(m_View, m_Canvas, {0, 48, 600, 800});
    // Today's row (84) follows the week header; the day's row starts below it.
    const int top = 48 + 6 + 32 + 84;
    const CanvasCall* pHoliday = FindText(L"Fronleichnam");
    ASSERT_NE(pHoliday, nullptr);
    EXPECT_EQ(pHoliday->font, CanvasFont::Italic9);
    // The holiday line starts at 104 + 76 = 180, in line with the left edge of the cards, and
    // pushes the first card down to top + 34.
    EXPECT_EQ(pHoliday->rect, (CanvasRect{104 + 76, top + 10, 584, top + 30}));
    const CanvasCall* pAllDay = FindText(L"ganztägig");
    ASSERT_NE(pAllDay, nullptr);
    EXPECT_TRUE(pAllDay->flags & CanvasTextRight);
    EXPECT_EQ(pAllDay->rect, (CanvasRect{104, top + 34, 172, top + 92}));
    EXPECT_NE(FindText(L"09:30"), nullptr);
    // Each card is 58 high with a gap of 6, so the second begins 64 below the first, at top + 98.
    // The all-day entry keeps its place above the one at 09:30.
    EXPECT_EQ(RegionsOf(CalendarHitEntry),
              (std::vector<CanvasRect>{{180, top + 34, 584, top + 92}, {180, top + 98, 584, top + 156}}));
}

TEST_F(CalendarBodiesTest, RowsOutsideTheBodyAreSkippedAndTheScrollBarFollowsTheRows)
{
    // One entry on each of nine days gives far more rows than the body's 452 pixels can hold.
    for (int d = 1; d <= 9; ++d)
        AddEntry(DayNumber(2026, 6, d), L"Eintrag");
    m_View.SetViewSize(600, 500);
    Show(CalendarListMode, Day(2026, 6, 10));
    ASSERT_GT(m_View.GetMaxScrollPosition(), 300);
    m_View.SetScrollPosition(300);
    DrawCalendarListBody(m_View, m_Canvas, {0, 48, 600, 500});
    // A row that is partly visible still counts; one that merely touches the body's edge does not.
    for (const CanvasRect& row : RegionsOf(CalendarHitDay))
        EXPECT_TRUE(row.bottom > 48 && row.top < 500);
    const CalendarScrollBar& bar = m_View.GetScrollBar();
    // The track is 12 wide, 2 from the right edge and 4 from the body's top and bottom.
    EXPECT_EQ(bar.track, (CanvasRect{586, 52, 598, 496}));
    EXPECT_GE(bar.thumb.Height(), 30);
    EXPECT_EQ(RegionsOf(CalendarHitEntry).front().right, 600 - 16 - 14) << "the scroll bar takes its room";
    // Being last in the recording means being painted on top, so no row can cover the thumb.
    EXPECT_EQ(m_Canvas.calls.back().kind, CanvasCall::FillRoundedRect) << "the thumb comes after the rows";
}

TEST_F(CalendarBodiesTest, AllEntriesBeforeTodayScrollToTodaysOwnRow)
{
    for (int d = 1; d <= 9; ++d)
        AddEntry(DayNumber(2026, 5, d), L"Mai");
    m_View.SetViewSize(600, 300);
    Show(CalendarListMode, Day(2026, 6, 10));
    ScrollCalendarListToToday(m_View);
    // Today's row is the last one. With its 84 pixels and the 16 below it, it is shorter than the
    // 252-pixel body, so it cannot reach the top and scrolling stops at the maximum.
    EXPECT_EQ(m_View.GetScrollPosition(), m_View.GetMaxScrollPosition());
    m_Canvas.calls.clear();
    DrawCalendarListBody(m_View, m_Canvas, {0, 48, 600, 300});
    // Rows outside the body are skipped while drawing, so finding this text shows that today's row
    // really is in view.
    EXPECT_NE(FindText(L"Keine Einträge"), nullptr);
}

TEST_F(CalendarBodiesTest, TheCompactProjectColumnDependsOnTheRoom)
{
    AddEntry(m_Today, L"Angebot", 8 * 60, L"Bau");
    m_View.SetCompact(true);
    const struct
    {
        int width;
        int column;
    } cases[] = {{700, 190}, {500, 130}, {390, 0}};
    for (const auto& c : cases)
    {
        m_View.SetViewSize(c.width, 400);
        Show(CalendarListMode, Day(2026, 6, 10));
        DrawCalendarListBody(m_View, m_Canvas, {0, 48, c.width, 400});
        const int limit = c.width - 12;
        const CanvasCall* pTitle = FindText(L"Angebot");
        ASSERT_NE(pTitle, nullptr) << c.width;
        EXPECT_EQ(pTitle->rect.right, c.column == 0 ? limit - 4 : limit - c.column - 10) << c.width;
        const CanvasCall* pTag = FindText(L"Bau");
        if (c.column == 0)
            EXPECT_EQ(pTag, nullptr) << c.width;
        else
        {
            ASSERT_NE(pTag, nullptr) << c.width;
            EXPECT_EQ(pTag->rect.right, limit - 4) << c.width;
        }
    }
    EXPECT_NE(FindText(L"Mi 10. Jun"), nullptr);
}

TEST_F(CalendarBodiesTest, ACompactDayWithThreeEntriesAndAHolidayIsNinetySixHigh)
{
    for (int k = 0; k < 3; ++k)
        AddEntry(DayNumber(2026, 6, 12), L"Eintrag");
    CCalendarModel::HolidayMap holidays{{DayNumber(2026, 6, 12), L"Festtag"}};
    m_View.SetHolidayMap(&holidays);
    m_View.SetCompact(true);
    Show(CalendarListMode, Day(2026, 6, 10));
    DrawCalendarListBody(m_View, m_Canvas, {0, 48, 600, 400});
    const std::vector<CanvasRect> days = RegionsOf(CalendarHitDay);
    // Two rows, because today is listed even without an entry: first its empty row of 30, then 12
    // June.
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].Height(), 30);
    EXPECT_EQ(days[1].Height(), 96);
}

TEST_F(CalendarBodiesTest, ASundayAnchorShowsTheWeekEndingThatSundayAndCardsScrollTogether)
{
    for (int k = 0; k < 5; ++k)
        AddEntry(DayNumber(2026, 6, 9), L"Dienstag");
    // 14 June 2026 is a Sunday, so its week runs from Monday the 8th and includes this Friday. The
    // 15th is already the following Monday and must not appear.
    AddEntry(DayNumber(2026, 6, 12), L"Freitag");
    AddEntry(DayNumber(2026, 6, 15), L"nächste Woche");
    m_View.SetViewSize(700, 360);
    Show(CalendarWeekMode, Day(2026, 6, 14));
    // The fullest day decides the height: Tuesday's five cards at 56 each and 16 of margin make
    // 296, and Friday's card adds nothing.
    EXPECT_EQ(m_View.GetContentHeight(), 16 + 5 * 56);
    m_View.SetScrollPosition(40);
    DrawCalendarWeekBody(m_View, m_Canvas, {0, 48, 700, 360});
    EXPECT_NE(FindText(L"MO"), nullptr);
    const std::vector<CanvasRect> cards = RegionsOf(CalendarHitEntry);
    ASSERT_EQ(cards.size(), 6u) << "the next week's entry is not shown";
    // Below the band of 72 the cards start 8 lower and move up by the scroll position: 48 + 72 + 8
    // - 40 = 88. That is above the band's lower edge at 120, so the clip checked at the end keeps
    // the card from painting over the band.
    const int first = 48 + 72 + 8 - 40;
    // Seven columns share 700 pixels, so Tuesday spans 100 to 200 and Friday 400 to 500; a card
    // starts 6 inside its column.
    EXPECT_EQ(cards[0], (CanvasRect{106, first, 193, first + 50}));
    EXPECT_EQ(cards[1].top, first + 56);
    EXPECT_EQ(cards[5], (CanvasRect{406, first, 493, first + 50})) << "Friday's card scrolls with Tuesday's";
    EXPECT_EQ(m_Canvas.Of(CanvasCall::PushClip).front().rect, (CanvasRect{0, 48 + 72, 700, 360}));
}

TEST_F(CalendarBodiesTest, TodaysWeekColumnIsTintedAndTheSelectionBarLiesInTheBand)
{
    m_View.SetViewSize(700, 400);
    Show(CalendarWeekMode, Day(2026, 6, 12));
    DrawCalendarWeekBody(m_View, m_Canvas, {0, 48, 700, 400});
    const COLORREF accent = static_cast<COLORREF>(Accent());
    const COLORREF tint = BlendColour(CalendarWhite, accent, 7);
    // Wednesday is the third column and starts at 200. Its fill ends at 299, one pixel before the
    // next column. The tint is expected twice, over the full column and again in the band.
    EXPECT_TRUE(Filled({200, 48, 299, 400}, tint));
    EXPECT_TRUE(Filled({200, 48, 299, 48 + 72}, tint));
    // Positions in the recording, needed because the order of painting is what counts here. Friday
    // the 12th is selected, so its bar lies at x = 400.
    std::vector<int> bars;
    for (size_t i = 0; i < m_Canvas.calls.size(); ++i)
        if (m_Canvas.calls[i].kind == CanvasCall::FillRoundedRect &&
            m_Canvas.calls[i].rectF == CanvasRectF{400, 48, 99, 3} &&
            m_Canvas.calls[i].fill == CanvasColourOf(accent))
            bars.push_back(static_cast<int>(i));
    ASSERT_EQ(bars.size(), 2u);
    // The search covers just the calls between the two bars. A band cell painted there hides the
    // first bar, so without the second one no selection would show in the band.
    const auto bandCell = std::find_if(
        m_Canvas.calls.begin() + bars[0] + 1, m_Canvas.calls.begin() + bars[1],
        [](const CanvasCall& call) {
            return call.kind == CanvasCall::FillRoundedRect && call.rectF == CanvasRectF{400, 48, 99, 72};
        });
    EXPECT_NE(bandCell, m_Canvas.calls.begin() + bars[1]) << "the band cell covers the column's bar";
}

TEST_F(CalendarBodiesTest, AWeekHolidayIsNamedInItsBandCellWithAndWithoutEntries)
{
    CCalendarModel::HolidayMap holidays{{DayNumber(2026, 6, 11), L"Fronleichnam"},
                                        {DayNumber(2026, 6, 12), L"Festtag"}};
    m_View.SetHolidayMap(&holidays);
    AddEntry(DayNumber(2026, 6, 12), L"Feier");
    m_View.SetViewSize(700, 400);
    Show(CalendarWeekMode, Day(2026, 6, 10));
    DrawCalendarWeekBody(m_View, m_Canvas, {0, 48, 700, 400});
    const CanvasCall* pWithout = FindText(L"Fronleichnam");
    ASSERT_NE(pWithout, nullptr);
    // Thursday's column starts at 300 and Friday's at 400; the name begins 4 inside each. It sits
    // at the same height, 54 to 70 within the band, whether or not the day has entries.
    EXPECT_EQ(pWithout->rect, (CanvasRect{304, 48 + 54, 395, 48 + 70}));
    const CanvasCall* pShown = FindText(L"Festtag");
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->rect, (CanvasRect{404, 48 + 54, 495, 48 + 70}));
}

TEST_F(CalendarBodiesTest, TheDayCountsItsEntriesAndSaysWhenThereAreNone)
{
    m_View.SetViewSize(700, 500);
    Show(CalendarDayMode, Day(2026, 6, 10));
    DrawCalendarDayBody(m_View, m_Canvas, {0, 48, 700, 500});
    EXPECT_NE(FindText(L"0 Einträge"), nullptr);
    const CanvasCall* pEmpty = FindText(L"Keine Einträge an diesem Tag");
    ASSERT_NE(pEmpty, nullptr);
    // The text starts 30 below the day's header, which is 92 high.
    EXPECT_EQ(pEmpty->rect, (CanvasRect{0, 48 + 92 + 30, 700, 48 + 92 + 60}));
    EXPECT_NE(FindText(L"Mittwoch"), nullptr);
    EXPECT_NE(FindText(L"Juni 2026  \u00B7  KW 24"), nullptr);

    AddEntry(m_Today, L"Termin", 600);
    Show(CalendarDayMode, Day(2026, 6, 10));
    DrawCalendarDayBody(m_View, m_Canvas, {0, 48, 700, 500});
    // One entry takes the singular; FindText compares whole texts, so the plural form would not
    // pass.
    EXPECT_NE(FindText(L"1 Eintrag"), nullptr);
}

TEST_F(CalendarBodiesTest, TheEnglishDayKeepsKwAndCardsMakeRoomForTheScrollBar)
{
    // The English texts apply from here to the end of the test. The week is still written KW,
    // which the expected header below holds on to.
    ScopedStringTable english(std::make_shared<CEnglishCalendarTable>());
    AddEntry(m_Today, L"Call", 600);
    m_View.SetViewSize(700, 500);
    Show(CalendarDayMode, Day(2026, 6, 10));
    DrawCalendarDayBody(m_View, m_Canvas, {0, 48, 700, 500});
    EXPECT_NE(FindText(L"June 2026  \u00B7  KW 24"), nullptr);
    EXPECT_NE(FindText(L"1 entry"), nullptr);
    EXPECT_EQ(RegionsOf(CalendarHitEntry),
              (std::vector<CanvasRect>{{92, 48 + 92 + 8, 700 - 16, 48 + 92 + 68}}));

    // Nine cards of 60 need at least 540 pixels, but only 500 - 48 - 92 = 360 are free, so the
    // scroll bar appears.
    for (int k = 0; k < 8; ++k)
        AddEntry(m_Today, L"more", 700 + k);
    Show(CalendarDayMode, Day(2026, 6, 10));
    ASSERT_GT(m_View.GetMaxScrollPosition(), 0);
    DrawCalendarDayBody(m_View, m_Canvas, {0, 48, 700, 500});
    // The scroll bar takes another 16 from the card's right edge, which moves from 684 to 668.
    EXPECT_EQ(RegionsOf(CalendarHitEntry).front().right, 700 - 32);
}

TEST_F(CalendarBodiesTest, MonthRowsFollowTheMonthsFirstWeekdayAndLength)
{
    const struct
    {
        int year;
        int month;
        int rows;
    } cases[] = {{2027, 2, 4}, {2026, 8, 6}, {2026, 3, 6}, {2026, 6, 5}};
    m_View.SetViewSize(738, 600);
    for (const auto& c : cases)
    {
        Show(CalendarMonthMode, Day(c.year, c.month, 1));
        DrawCalendarMonthBody(m_View, m_Canvas, {0, 48, 738, 600});
        EXPECT_EQ(RegionsOf(CalendarHitDay).size(), 7u * static_cast<size_t>(c.rows))
            << c.year << "-" << c.month;
    }
}

TEST_F(CalendarBodiesTest, AMonthCellShowsChipsAMoreLineOrDots)
{
    const int day = DayNumber(2026, 6, 17);
    for (int k = 0; k < 5; ++k)
        AddEntry(day, L"Eintrag");
    // Five rows below the band: 5 x 93 high, room for 3 lines each.
    Show(CalendarMonthMode, Day(2026, 6, 10));
    DrawCalendarMonthBody(m_View, m_Canvas, {0, 48, 738, 48 + 28 + 5 * 93});
    // Three lines for five entries: two chips, and the third line is given up to name the
    // remaining 3.
    EXPECT_EQ(RegionsOf(CalendarHitEntry).size(), 2u);
    const CanvasCall* pMore = FindText(L"+3 weitere");
    ASSERT_NE(pMore, nullptr);
    EXPECT_EQ(pMore->outline, CanvasColourOf(static_cast<COLORREF>(Accent())));
    EXPECT_EQ(RegionsOf(CalendarHitMoreEntries).size(), 1u);

    Show(CalendarMonthMode, Day(2026, 6, 10));
    DrawCalendarMonthBody(m_View, m_Canvas, {0, 48, 738, 48 + 28 + 5 * 133});
    // At 133 per row all five entries fit, so no line has to be spent on a count.
    EXPECT_EQ(RegionsOf(CalendarHitEntry).size(), 5u);
    EXPECT_TRUE(RegionsOf(CalendarHitMoreEntries).empty());

    // Now nine entries on the day, more than the row of dots will show.
    for (int k = 0; k < 4; ++k)
        AddEntry(day, L"mehr");
    Show(CalendarMonthMode, Day(2026, 6, 10));
    DrawCalendarMonthBody(m_View, m_Canvas, {0, 48, 738, 48 + 28 + 5 * 40});
    EXPECT_TRUE(RegionsOf(CalendarHitEntry).empty());
    // The width of 7 picks out the dots from other ellipses on the canvas.
    const size_t dots = static_cast<size_t>(std::count_if(
        m_Canvas.calls.begin(), m_Canvas.calls.end(),
        [](const CanvasCall& call) { return call.kind == CanvasCall::Ellipse && call.rect.Width() == 7; }));
    // The dots stop at 6 although the day has nine entries, and a row only 40 high offers no chip
    // to click.
    EXPECT_EQ(dots, 6u);
}

TEST_F(CalendarBodiesTest, TheFirstOfTheNextMonthCarriesItsMonthAndNeighbourDaysAreTinted)
{
    m_View.SetViewSize(738, 600);
    Show(CalendarMonthMode, Day(2026, 6, 10));
    DrawCalendarMonthBody(m_View, m_Canvas, {0, 48, 738, 600});
    const CanvasCall* pFirst = FindText(L"1 Jul");
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->font, CanvasFont::SemiBold9);
    EXPECT_EQ(pFirst->outline, (CanvasColour{0x96, 0x96, 0x9C}));
    // Five characters at 7 pixels each and 6 of padding: 41.
    EXPECT_EQ(pFirst->rect.Width(), 5 * 7 + 6);
    EXPECT_NE(FindText(L"KW"), nullptr);
    const CanvasColour neighbour{0xF5, 0xF5, 0xF7};
    // Every kind of call is counted, so the colour must appear on the five neighbour cells alone.
    // Five rows hold 35 cells, of which June fills 30.
    EXPECT_EQ(std::count_if(m_Canvas.calls.begin(), m_Canvas.calls.end(),
                            [&](const CanvasCall& call) { return call.fill == neighbour; }),
              5)
        << "June 2026 starts on a Monday; 1 to 5 July trail";
}

TEST_F(CalendarBodiesTest, AHolidayIsNamedInTheMonthWithAndWithoutEntries)
{
    CCalendarModel::HolidayMap holidays{{DayNumber(2026, 6, 4), L"Fronleichnam"}};
    m_View.SetHolidayMap(&holidays);
    m_View.SetViewSize(738, 600);
    Show(CalendarMonthMode, Day(2026, 6, 10));
    DrawCalendarMonthBody(m_View, m_Canvas, {0, 48, 738, 600});
    const CanvasCall* pWithout = FindText(L"Fronleichnam");
    ASSERT_NE(pWithout, nullptr);
    // Copied, because Show clears the calls that pWithout points into.
    const CanvasRect named = pWithout->rect;
    AddEntry(DayNumber(2026, 6, 4), L"Feier");
    Show(CalendarMonthMode, Day(2026, 6, 10));
    DrawCalendarMonthBody(m_View, m_Canvas, {0, 48, 738, 600});
    ASSERT_NE(FindText(L"Fronleichnam"), nullptr);
    EXPECT_EQ(FindText(L"Fronleichnam")->rect, named) << "beside the day's number either way";
}

// The calendar pane of the first-start layout is 440 (at 1280 x 800) to 600 pixels wide and
// its month rows are about 44 high: no cell holds a holiday's name beside the day's number,
// too narrow or too low for it, so the number shows the holiday in the Sunday colour.
TEST_F(CalendarBodiesTest, ANarrowMonthColoursTheNumbersOfItsHolidays)
{
    CCalendarModel::HolidayMap holidays{{DayNumber(2026, 12, 25), L"erster Weihnachtstag"},
                                        {DayNumber(2026, 12, 26), L"zweiter Weihnachtstag"},
                                        {DayNumber(2027, 1, 1), L"Neujahr"}};
    m_View.SetHolidayMap(&holidays);
    // The 26th gets an entry and the 25th does not, so the loop below covers holidays with and
    // without one.
    AddEntry(DayNumber(2026, 12, 26), L"Besuch");
    const CanvasColour sunday = CanvasColourOf(CalendarSundayColour);
    const CanvasColour black = CanvasColourOf(CalendarTextColour);
    const struct
    {
        int width;
        int height;
        bool named;
    } cases[] = {{440, 600, false}, {600, 300, false}, {600, 600, true}, {1200, 600, true}};
    for (const auto& c : cases)
    {
        m_View.SetViewSize(c.width, c.height);
        Show(CalendarMonthMode, Day(2026, 12, 10));
        DrawCalendarMonthBody(m_View, m_Canvas, {0, 48, c.width, c.height});
        // This grid runs from 30 November to 3 January, so 23, 25 and 26 occur once each and the
        // first match of FindText is the right cell.
        for (const auto& [day, name] :
             {std::pair{L"25", L"erster Weihnachtstag"}, std::pair{L"26", L"zweiter Weihnachtstag"}})
        {
            const CanvasCall* pNumber = FindText(day);
            ASSERT_NE(pNumber, nullptr) << c.width << "x" << c.height << " " << day;
            EXPECT_EQ(pNumber->outline, c.named ? black : sunday) << c.width << "x" << c.height << " " << day;
            EXPECT_EQ(FindText(name) != nullptr, c.named) << c.width << "x" << c.height << " " << day;
        }
        const CanvasCall* pPlain = FindText(L"23");
        ASSERT_NE(pPlain, nullptr);
        EXPECT_EQ(pPlain->outline, black) << c.width;
        // Its label "1 Jan" is wider: at 600 its name has no room either.
        const CanvasCall* pNewYear = FindText(L"1 Jan");
        ASSERT_NE(pNewYear, nullptr) << c.width;
        const bool newYearNamed = FindText(L"Neujahr") != nullptr;
        EXPECT_EQ(newYearNamed, c.width == 1200) << c.width;
        // With its name drawn, the number keeps the ordinary grey of a neighbouring month's day;
        // without it, the number has to carry the holiday by its colour.
        const COLORREF newYear = newYearNamed
                                     ? RGB(0x96, 0x96, 0x9C)
                                     : MonthDayNumberColour(false, false, MonthHolidayMark::NumberColour);
        EXPECT_EQ(pNewYear->outline, CanvasColourOf(newYear))
            << c.width << ": a holiday of the next month is fainter";
    }
}

TEST_F(CalendarBodiesTest, HoveringAChipHighlightsEveryChipAndCardOfItsRecord)
{
    CCalendarEntry& first = AddEntry(DayNumber(2026, 6, 11), L"eins");
    first.record = reinterpret_cast<CTreeEntry*>(&first);
    CCalendarEntry& second = AddEntry(DayNumber(2026, 6, 12), L"zwei");
    // Sharing the record is what links the two entries, although they lie on different days. The
    // third entry has no such record and must keep its normal colour.
    second.record = first.record;
    AddEntry(DayNumber(2026, 6, 12), L"anderes");
    m_View.SetViewSize(738, 600);
    Show(CalendarMonthMode, Day(2026, 6, 10));
    // The hover names a record and no day, so the chips can only be matched by record.
    m_View.SetHover({true, CalendarHitEntry, 0, 0, first.record});
    DrawCalendarMonthBody(m_View, m_Canvas, {0, 48, 738, 600});
    const CalendarStateColours colours = GetEntryStateColours(first);
    // The hovered fill mixes 39 parts of the state's background with 11 of its foreground. Both
    // linked entries have the same default state, so one colour finds both chips.
    const CanvasColour hovered = CanvasColourOf(MixColour(colours.background, 39, colours.foreground, 11));
    EXPECT_EQ(std::count_if(m_Canvas.calls.begin(), m_Canvas.calls.end(),
                            [&](const CanvasCall& call)
                            { return call.kind == CanvasCall::FillRoundedRect && call.fill == hovered; }),
              2);
}
