// The calendar view's helpers: whole-day arithmetic, names, colour mixing, the rounded
// corner rule, one-line texts, and the shapes of one entry on the recording canvas.
#include "CalendarViewTestSupport.h"

#include "calendar/CalendarDates.h"
#include "calendar/CalendarDrawing.h"
#include "calendar/CalendarKeyOrder.h"
#include "model/ClockDate.h"

namespace
{
struct MonthCase
{
    COleDateTime from;
    int months;
    COleDateTime expected;
};

// The pointer goes into the list GetHitRegions returns, so use it before the view draws or clears
// anything; null means no region of that kind.
const CalendarHitRegion* FindHit(const CCalendarViewState& view, int kind)
{
    for (const CalendarHitRegion& region : view.GetHitRegions())
        if (region.kind == kind)
            return &region;
    return nullptr;
}
} // namespace

TEST(CalendarDatesTest, AddMonthsClampsTheDayAndDropsTheTime)
{
    // The first two cases clamp to the last day of a shorter month. The negative ones need
    // division that rounds down: March has month index 2, and 2 - 3 = -1 must become index 11 of
    // the year before, while 2 - 15 = -13 is index 11 two years back. Plain C++ division rounds
    // towards zero and would miss the year.
    const MonthCase cases[] = {
        {COleDateTime(2026, 3, 31, 14, 5, 0), 1, COleDateTime(2026, 4, 30, 0, 0, 0)},
        {COleDateTime(2024, 2, 29, 0, 0, 0), 12, COleDateTime(2025, 2, 28, 0, 0, 0)},
        {COleDateTime(2026, 3, 15, 8, 0, 0), -3, COleDateTime(2025, 12, 15, 0, 0, 0)},
        {COleDateTime(2026, 3, 15, 0, 0, 0), -15, COleDateTime(2024, 12, 15, 0, 0, 0)},
    };
    for (const MonthCase& test : cases)
        EXPECT_EQ(AddMonthsToDate(test.from, test.months), test.expected) << test.months;
}

TEST(CalendarDatesTest, AddDaysCountsWholeDaysAlsoBefore1900)
{
    EXPECT_EQ(AddDays(COleDateTime(2026, 6, 10, 23, 59, 0), 1), COleDateTime(2026, 6, 11, 0, 0, 0));
    // In an OLE date before 30 December 1899 the day is negative but the time still counts away
    // from zero: 29 December 06:00 is -1.25. The day is therefore found by cutting off the
    // fraction, not by rounding down.
    EXPECT_EQ(AddDays(COleDateTime(1899, 12, 29, 6, 0, 0), -1), COleDateTime(1899, 12, 28, 0, 0, 0));
    // 18:00 on that day is -1.75. Cut to -1, plus 2, it gives 1, which is 31 December; rounding
    // down to -2 would give the 30th, and adding 2 to the raw value would give 0.25, also the
    // 30th.
    EXPECT_EQ(AddDays(COleDateTime(1899, 12, 29, 18, 0, 0), 2), COleDateTime(1899, 12, 31, 0, 0, 0));
    EXPECT_TRUE(IsSameDay(COleDateTime(2026, 6, 10, 1, 0, 0), COleDateTime(2026, 6, 10, 23, 0, 0)));
    // The same day number in another month is not the same day.
    EXPECT_FALSE(IsSameDay(COleDateTime(2026, 6, 10, 0, 0, 0), COleDateTime(2026, 7, 10, 0, 0, 0)));
}

TEST_F(CalendarTest, TodayIsTheClocksDateAtMidnight)
{
    EXPECT_EQ(GetCalendarToday(), COleDateTime(2026, 6, 10, 0, 0, 0));
    // Monday 8 June 2026 .. Sunday 14 June 2026.
    EXPECT_EQ(GetWeekdayIndex(COleDateTime(2026, 6, 8, 0, 0, 0)), 0);
    EXPECT_EQ(GetWeekdayIndex(COleDateTime(2026, 6, 14, 0, 0, 0)), 6);
    COleDateTime broken;
    broken.SetStatus(COleDateTime::invalid);
    // An invalid date still gives a number in range: 4 is what (d + 5) % 7 makes of the -1 that
    // GetDayOfWeek returns on error. It is also Friday's index, so callers must check the status
    // first if the difference matters.
    EXPECT_EQ(GetWeekdayIndex(broken), 4);
}

TEST_F(CalendarTest, WithoutARealDateFromTheClockTodayIsTheDayTheDateFieldsTake)
{
    m_Clock.SetLocalNow({0, 0, 0, 0, 0, 0, 0});
    // Makes sure the zeroed clock really yields no valid date; otherwise the fallback below would
    // not be what is tested.
    ASSERT_NE(CurrentClockDate().GetStatus(), COleDateTime::valid);
    EXPECT_EQ(GetCalendarToday(), COleDateTime(1999, 1, 1, 0, 0, 0));
    EXPECT_EQ(GetCalendarToday(), CurrentClockDay());
}

TEST_F(CalendarTest, NamesFollowTheLoadedLanguage)
{
    EXPECT_EQ(GetMonthName(3), CString(L"März"));
    EXPECT_EQ(GetMonthShortName(10), CString(L"Okt"));
    EXPECT_EQ(GetWeekdayName(2), CString(L"Mittwoch"));
    // Months count from 1, so 0 and 13 lie just outside the range and give an empty name. Weekdays
    // count from 0 for Monday, which makes 2 "Mittwoch" and 6 "Sun".
    EXPECT_EQ(GetMonthName(0), CString());
    EXPECT_EQ(GetMonthShortName(13), CString());
    EXPECT_EQ(LangText(L"Heute", L"Today"), CString(L"Heute"));
    ScopedStringTable english(std::make_shared<CEnglishCalendarTable>());
    EXPECT_EQ(GetMonthName(3), CString(L"March"));
    EXPECT_EQ(GetMonthShortName(10), CString(L"Oct"));
    EXPECT_EQ(GetWeekdayShortName(6), CString(L"Sun"));
    EXPECT_EQ(LangText(L"Heute", L"Today"), CString(L"Today"));
}

// In the first case 255 x 90 / 100 is cut to 229 for each channel. Green adds 103 x 10 / 100 = 10
// for 239, blue adds 192 x 10 / 100 = 19 for 248, red adds nothing. Shares of 0 and 100 must
// return one colour unchanged.
TEST(CalendarDrawingTest, BlendMixesEachChannelWithIntegerDivision)
{
    // White and #0067C0 at 10 %: 255*90/100 + b*10/100 per channel, truncated.
    EXPECT_EQ(BlendColour(RGB(255, 255, 255), RGB(0x00, 0x67, 0xC0), 10), RGB(229, 239, 248));
    EXPECT_EQ(BlendColour(RGB(10, 20, 30), RGB(200, 100, 0), 0), RGB(10, 20, 30));
    EXPECT_EQ(BlendColour(RGB(10, 20, 30), RGB(200, 100, 0), 100), RGB(200, 100, 0));
    // Each channel keeps 55 %, truncated: 103 becomes 56 and 192 becomes 105.
    EXPECT_EQ(DarkenColour(RGB(0x00, 0x67, 0xC0)), RGB(0, 56, 105));
}

TEST(CalendarDrawingTest, CornersNeverExceedHalfTheSmallerSide)
{
    // Half of 0.4 would be 0.2, but so small a corner counts as square and gives 0.
    EXPECT_EQ(RoundedCornerRadius({0, 0, 100, 0.4}, 6), 0.0);
    EXPECT_EQ(RoundedCornerRadius({0, 0, 100, 8}, 6), 4.0);
    EXPECT_EQ(RoundedCornerRadius({0, 0, 10, 30}, 3), 3.0);
    CRecordingCanvas canvas;
    // Neither shape has an area to draw: the first is 0 high, and the second, 1 wide, has nothing
    // left once a pen of 1 is taken off its width. No call may reach the canvas.
    FillRoundedRect(canvas, {0, 0, 50, 0}, 6, RGB(0, 0, 0));
    DrawRoundedRect(canvas, {0, 0, 1, 50}, 6, RGB(0, 0, 0), 1);
    EXPECT_TRUE(canvas.calls.empty());
    DrawRoundedRect(canvas, {10, 10, 40, 30}, 6, RGB(1, 2, 3), 1.5);
    ASSERT_EQ(canvas.calls.size(), 1u);
    // The input gives edges, the recorded rectangle position and size. The outline moves in by
    // half the pen, 0.75, so that it stays inside: 30 x 20 becomes 28.5 x 18.5, and the radius 6
    // becomes 5.25.
    const CanvasRectF expected{10.75, 10.75, 28.5, 18.5};
    EXPECT_EQ(canvas.calls[0].rectF, expected);
    EXPECT_EQ(canvas.calls[0].radiusF, 5.25);
    EXPECT_EQ(canvas.calls[0].penWidthF, 1.5);
}

TEST(CalendarDrawingTest, SingleLineJoinsLinesAndTrims)
{
    // A CR LF pair turns into one space, not two, and a lone CR or LF counts as a line break as
    // well.
    EXPECT_EQ(SingleLine(L" a\r\nb\tc\n "), CString(L"a b c"));
    EXPECT_EQ(SingleLine(L"x\ry"), CString(L"x y"));
}

TEST(CalendarDrawingTest, StateColoursPutOverdueFirst)
{
    CCalendarEntry entry;
    const std::pair<int, COLORREF> kinds[] = {{0, RGB(0x00, 0x67, 0xC0)},
                                              {1, RGB(0x10, 0x7C, 0x41)},
                                              {2, RGB(0xC2, 0x6E, 0x00)},
                                              {3, RGB(0x6F, 0x4C, 0xAA)},
                                              {7, RGB(0x5A, 0x64, 0x6E)}};
    for (const auto& [kind, foreground] : kinds)
    {
        entry.kind = kind;
        EXPECT_EQ(GetEntryStateColours(entry).foreground, foreground) << kind;
    }
    // Back to kind 0 after the loop, whose blue would show if the overdue flag did not win.
    entry.kind = 0;
    entry.overdue = true;
    EXPECT_EQ(GetEntryStateColours(entry).background, RGB(0xFC, 0xE5, 0xE2));
    EXPECT_EQ(GetEntryStateColours(entry).foreground, RGB(0xC4, 0x2B, 0x1C));
}

// Where wchar_t has 32 bits, comparing the characters directly would put 1F600 after FF21; by
// UTF-16 units D83D comes first. The order must not depend on the platform's wchar_t.
TEST(CalendarKeyOrderTest, KeysOrderByUtf16Units)
{
    // U+1F600 is the pair D83D DE00 in UTF-16 and sorts before U+FF21.
    EXPECT_TRUE(IsBeforeInUtf16(CString(L"\U0001F600"), CString(L"\uFF21")));
    EXPECT_FALSE(IsBeforeInUtf16(CString(L"\uFF21"), CString(L"\U0001F600")));
    EXPECT_TRUE(IsBeforeInUtf16(CString(L"Ab"), CString(L"b")));
    // A key that is the beginning of another sorts before it.
    EXPECT_TRUE(IsBeforeInUtf16(CString(L"A"), CString(L"AB")));
}

TEST_F(CalendarViewTest, AChipBlendsWhenHoveredAndShowsItsTime)
{
    CCalendarEntry entry = ProjectEntry(Day(2026, 6, 10), CString(), CString(), 0);
    entry.overdue = true;
    entry.minuteOfDay = 570;
    entry.timeText = L"09:30";
    entry.record = reinterpret_cast<CTreeEntry*>(&m_Entries); // only compared, never used
    // The hover's day is 0 while the entry's is 10 June 2026, and the chip is still blended, so
    // the day plays no part in the match; the record has to be the entry's own.
    m_View.SetHover({true, CalendarHitEntry, 0, 0, entry.record});
    CRecordingCanvas canvas;
    m_View.DrawMonthChip(canvas, {10, 20, 110, 38}, entry);

    const auto fills = canvas.Of(CanvasCall::FillRoundedRect);
    ASSERT_EQ(fills.size(), 2u);
    // (#FCE5E2 x 39 + #C42B1C x 11) / 50 per channel: the overdue colours win over kind 0.
    EXPECT_EQ(fills[0].fill, CanvasColourOf(MixColour(RGB(0xFC, 0xE5, 0xE2), 39, RGB(0xC4, 0x2B, 0x1C), 11)));
    EXPECT_EQ(fills[0].radiusF, 4.0);
    // 3 in from the chip's left, top and bottom: 10 + 3, 20 + 3, and 18 - 6 = 12 high.
    const CanvasRectF stripe{13, 23, 3, 12};
    EXPECT_EQ(fills[1].rectF, stripe);
    // Hovering changes only the fill; the outline belongs to selection.
    EXPECT_TRUE(canvas.Of(CanvasCall::StrokeRoundedRect).empty());
    const auto texts = canvas.Of(CanvasCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, CString(L"09:30  ohne"));
    const CanvasRect textRect{20, 20, 106, 38};
    EXPECT_EQ(texts[0].rect, textRect);
    const CalendarHitRegion* pHit = FindHit(m_View, CalendarHitEntry);
    ASSERT_NE(pHit, nullptr);
    // The region keeps the address of the entry that was drawn, so that entry must live as long as
    // the region is used.
    EXPECT_EQ(pHit->entry, &entry);
    EXPECT_EQ(pHit->day, DayNumber(2026, 6, 10));
}

TEST_F(CalendarViewTest, ASelectedCardIsOutlinedAndBlendedAtTwentyOneToFour)
{
    CCalendarEntry entry = ProjectEntry(Day(2026, 6, 10), L"Haus", L"Privat", 1);
    entry.record = reinterpret_cast<CTreeEntry*>(&m_Entries); // only compared, never used
    entry.displayName = L"Vertrag";
    entry.detail = L"Kauf";
    Add(entry);
    m_View.RefreshEntries();
    // A copy taken after RefreshEntries, used both for selecting and for drawing, so the two calls
    // speak of the same entry.
    CCalendarEntry shown = m_Entries.begin()->second.front();
    m_View.SelectEntry(&shown);
    CRecordingCanvas canvas;
    m_View.DrawEntryCard(canvas, {0, 0, 300, 60}, shown, true);

    const auto fills = canvas.Of(CanvasCall::FillRoundedRect);
    ASSERT_GE(fills.size(), 2u);
    EXPECT_EQ(fills[0].fill, CanvasColourOf(MixColour(RGB(0xE2, 0xF4, 0xE9), 21, RGB(0x10, 0x7C, 0x41), 4)));
    EXPECT_EQ(fills[0].radiusF, 8.0);
    // The stripe in the project's colour, 10 in from top and bottom.
    const CanvasRectF stripe{6, 10, 4, 40};
    EXPECT_EQ(fills[1].rectF, stripe);
    EXPECT_EQ(fills[1].fill, CanvasColourOf(m_View.GetEntryColour(shown)));
    const auto outlines = canvas.Of(CanvasCall::StrokeRoundedRect);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].penWidthF, 1.5);
    const auto texts = canvas.Of(CanvasCall::Text);
    // The texts come in drawing order: title, project tag, then the line with the detail.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, CString(L"Vertrag"));
    EXPECT_EQ(texts[1].text, CString(L"Haus"));
    // The tag: 4 x 7 + 2 + 6 + 8 wide, the text 14 after its dot; the line goes on 10 later.
    EXPECT_EQ(texts[1].rect.left, 18 + 14);
    EXPECT_EQ(texts[2].text, CString(L"Termin Haus   \u00B7   Kauf"));
    EXPECT_EQ(texts[2].rect.left, 18 + 44 + 10);
}

TEST_F(CalendarViewTest, ASmallCardPutsTheTimeBeforeTheTitle)
{
    CCalendarEntry entry = ProjectEntry(Day(2026, 6, 10), CString(), CString(), 0);
    entry.minuteOfDay = 570;
    entry.timeText = L"09:30";
    CRecordingCanvas canvas;
    m_View.DrawEntryCard(canvas, {0, 0, 200, 50}, entry, false);
    const auto texts = canvas.Of(CanvasCall::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].font, CanvasFont::SemiBold8);
    // "09:30" is 5 x 7 = 35 wide and its rectangle gets 2 more, ending at 55. The title starts 6
    // after the measured text, at 59, so the two do not touch.
    const CanvasRect timeRect{18, 5, 18 + 35 + 2, 23};
    EXPECT_EQ(texts[0].rect, timeRect);
    EXPECT_EQ(texts[1].font, CanvasFont::Regular9);
    EXPECT_EQ(texts[1].rect.left, 18 + 35 + 6);
}

TEST_F(CalendarViewTest, AProjectTagNeedsAProjectAndRoom)
{
    CCalendarEntry entry = ProjectEntry(Day(2026, 6, 10), L"Haus");
    CRecordingCanvas canvas;
    // The result is the width used, which the caller needs to place what follows. 24 pixels are
    // too few and give 0, 30 are used up entirely, and with 200 the tag takes only its natural 44.
    EXPECT_EQ(m_View.DrawProjectTag(canvas, {0, 0, 24, 20}, entry, false), 0);
    EXPECT_EQ(m_View.DrawProjectTag(canvas, {0, 0, 30, 20}, entry, true), 30);
    EXPECT_EQ(m_View.DrawProjectTag(canvas, {0, 0, 200, 20}, entry, true), 44);
    const auto dots = canvas.Of(CanvasCall::Ellipse);
    // Two dots from three calls: a tag that returns 0 draws none.
    ASSERT_EQ(dots.size(), 2u);
    // With the last argument true the tag sits at the right: 200 - 44 = 156. The dot is 8 across
    // and centred in the height, (20 - 8) / 2 = 6.
    const CanvasRect dot{156, 6, 164, 14};
    EXPECT_EQ(dots[1].rect, dot);
    // Without a project there is no tag, however much room is offered.
    entry.project.Empty();
    EXPECT_EQ(m_View.DrawProjectTag(canvas, {0, 0, 200, 20}, entry, false), 0);
}
