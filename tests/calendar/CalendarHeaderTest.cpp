// The calendar view's header on the recording canvas (7 pixels a character): what each
// mode draws where at 800, 450 and 390 pixels, the fallbacks when room runs out, and the
// period titles in German and English.
#include "CalendarViewTestSupport.h"

#include "calendar/CalendarDrawing.h"

namespace
{
// Returns copies in the order the view recorded them, so the result stays usable after the next
// Draw clears the view's regions.
std::vector<CalendarHitRegion> HitsOf(const CCalendarViewState& view, int kind)
{
    std::vector<CalendarHitRegion> found;
    for (const CalendarHitRegion& region : view.GetHitRegions())
        if (region.kind == kind)
            found.push_back(region);
    return found;
}

// Compares whole strings: a title drawn in its short form does not count as the long one.
bool HasText(const CRecordingCanvas& canvas, const CString& text)
{
    for (const CanvasCall& call : canvas.Of(CanvasCall::Text))
        if (call.text == text)
            return true;
    return false;
}
} // namespace

class CalendarHeaderTest : public CalendarViewTest
{
protected:
    // Mode, size and reserve are set before the header height is read, because the height depends
    // on the width: 48 at 800 pixels, 88 at 450. Clearing the regions first lets a test draw
    // several times and count only the last header's hits.
    CRecordingCanvas Draw(int width, int mode, int reserve = 0)
    {
        m_View.SetViewMode(mode, false);
        m_View.SetViewSize(width, 400);
        m_View.SetRightReserve(reserve);
        m_View.ClearHitRegions();
        CRecordingCanvas canvas;
        m_View.DrawHeader(canvas, {0, 0, width, m_View.GetHeaderHeight()});
        return canvas;
    }
};

TEST_F(CalendarHeaderTest, TheDayHeaderHasArrowsTodayTheSwitchAndTheTitle)
{
    const CRecordingCanvas canvas = Draw(800, CalendarDayMode);
    const auto previous = HitsOf(m_View, CalendarHitPrevious);
    const auto next = HitsOf(m_View, CalendarHitNext);
    ASSERT_EQ(previous.size(), 1u);
    ASSERT_EQ(next.size(), 1u);
    // The buttons are 30 wide and 2 apart: 10 to 40, then 42 to 72.
    EXPECT_EQ(previous[0].rect, (CanvasRect{10, 9, 40, 39}));
    EXPECT_EQ(next[0].rect, (CanvasRect{42, 9, 72, 39}));
    const auto chevrons = canvas.Of(CanvasCall::Polyline);
    ASSERT_EQ(chevrons.size(), 2u);
    // The chevron is 5 wide and 10 high around the button's centre (25, 24), which gives x from
    // 22.5 to 27.5 and y from 19 to 29.
    EXPECT_EQ(chevrons[0].pointsF, (std::vector<CanvasPointF>{{27.5, 19}, {22.5, 24}, {27.5, 29}}));
    EXPECT_DOUBLE_EQ(chevrons[0].penWidthF, 1.6);
    const auto today = HitsOf(m_View, CalendarHitToday);
    ASSERT_EQ(today.size(), 1u);
    // "Heute" is 5 x 7 = 35 wide plus 26 of padding, so 61 from 80 to 141, starting 8 after the
    // next arrow.
    EXPECT_EQ(today[0].rect, (CanvasRect{80, 9, 141, 39}));
    // Liste, Tag, Woche, Monat: 35, 21, 35 and 35 wide plus 20 each, in a group 3 + 206 + 3 wide.
    const auto segments = HitsOf(m_View, CalendarHitViewSwitch);
    ASSERT_EQ(segments.size(), 4u);
    // The group ends 12 before the right edge: 800 - 12 - 212 = 576, and the first segment starts
    // 3 further in at 579. It is 35 + 20 = 55 wide and ends at 634.
    EXPECT_EQ(segments[0].rect, (CanvasRect{579, 12, 634, 36}));
    // A segment's index carries the view mode it switches to.
    EXPECT_EQ(segments[1].index, CalendarDayMode);
    EXPECT_EQ(segments[3].rect.right, 785);
    ASSERT_TRUE(HasText(canvas, L"Mittwoch, 10. Juni 2026"));
    for (const CanvasCall& call : canvas.Of(CanvasCall::Text))
        if (call.text == L"Mittwoch, 10. Juni 2026")
        {
            // The title keeps 14 away from its neighbours, 141 + 14 = 155 and 576 - 14 = 562, and
            // ends at 47, above the one-pixel line at the bottom of the header.
            EXPECT_EQ(call.rect, (CanvasRect{155, 0, 562, 47}));
            EXPECT_EQ(call.font, CanvasFont::SemiBold13);
        }
    // The chosen segment in the accent colour, the others plain.
    for (const CanvasCall& call : canvas.Of(CanvasCall::Text))
    {
        if (call.text == L"Tag")
        {
            // For a text call the canvas keeps the text colour in outline.
            EXPECT_EQ(call.outline, CanvasColourOf(RGB(0x00, 0x67, 0xC0)));
        }
        if (call.text == L"Woche")
        {
            EXPECT_EQ(call.font, CanvasFont::Regular9);
        }
    }
}

TEST_F(CalendarHeaderTest, TheListHasNoArrowsAndNoTitleAndTodayStartsAtTen)
{
    Add(ProjectEntry(Day(2026, 6, 10), L"A"));
    Add(ProjectEntry(Day(2026, 6, 10), L"B"));
    Add(ProjectEntry(Day(2026, 6, 10), L"C"));
    m_View.RefreshEntries();
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the A would become part of the character code. B needs the same split.
    m_View.HideProject(L"\x1F"
                       L"A");
    m_View.HideProject(L"\x1F"
                       L"B");
    const CRecordingCanvas canvas = Draw(800, CalendarListMode);
    EXPECT_TRUE(HitsOf(m_View, CalendarHitPrevious).empty());
    EXPECT_TRUE(HitsOf(m_View, CalendarHitNext).empty());
    ASSERT_EQ(HitsOf(m_View, CalendarHitToday).size(), 1u);
    EXPECT_EQ(HitsOf(m_View, CalendarHitToday)[0].rect.left, 10);
    const auto projects = HitsOf(m_View, CalendarHitProjects);
    ASSERT_EQ(projects.size(), 1u);
    // "Projekte (2 aus)": 16 x 7 + 26 + 14 for the chevron.
    EXPECT_EQ(projects[0].rect, (CanvasRect{85, 9, 237, 39}));
    EXPECT_TRUE(HasText(canvas, L"Projekte (2 aus)"));
    ASSERT_EQ(HitsOf(m_View, CalendarHitCompact).size(), 1u);
    // 8 after the Projects button, which ends at 237.
    EXPECT_EQ(HitsOf(m_View, CalendarHitCompact)[0].rect.left, 245);
    // Only the Projects chevron; no title.
    EXPECT_EQ(canvas.Of(CanvasCall::Polyline).size(), 1u);
    EXPECT_FALSE(HasText(canvas, m_View.GetPeriodTitle(false)));
}

TEST_F(CalendarHeaderTest, TheProjectsLabelFallsBackToTheShortLabelAndToThreeDots)
{
    Add(ProjectEntry(Day(2026, 6, 10), L"A"));
    Add(ProjectEntry(Day(2026, 6, 10), L"B"));
    m_View.RefreshEntries();
    m_View.HideProject(L"\x1F"
                       L"A");
    // The reserve takes room from the right. "Projekte (1 aus)" needs 16 x 7 + 40 = 152 pixels,
    // "Projekte" alone 8 x 7 + 40 = 96, and the saving keeps the compact button in the header.
    CRecordingCanvas canvas = Draw(800, CalendarListMode, 266);
    EXPECT_TRUE(HasText(canvas, L"Projekte"));
    EXPECT_EQ(HitsOf(m_View, CalendarHitCompact).size(), 1u);
    canvas = Draw(800, CalendarListMode, 400);
    EXPECT_TRUE(HitsOf(m_View, CalendarHitProjects).empty());
    ASSERT_EQ(HitsOf(m_View, CalendarHitMore).size(), 1u);
    EXPECT_TRUE(HasText(canvas, L"..."));
    // 800 - 560 leaves 240 pixels. A switch of 212 would leave 28 of them, less than the 61 that
    // "Heute" needs, so even the three dots go.
    canvas = Draw(800, CalendarListMode, 560);
    EXPECT_TRUE(HitsOf(m_View, CalendarHitMore).empty());
    EXPECT_TRUE(HitsOf(m_View, CalendarHitToday).empty());
}

TEST_F(CalendarHeaderTest, NarrowHeadersShrinkThePaddingAndMoveTheSwitchDown)
{
    Draw(450, CalendarMonthMode);
    EXPECT_EQ(m_View.GetHeaderHeight(), 88);
    auto segments = HitsOf(m_View, CalendarHitViewSwitch);
    ASSERT_EQ(segments.size(), 4u);
    // The switch now has a row of its own, 44 lower than the 12 to 36 it takes at 800 pixels, and
    // starts at the left. The padding per segment drops from 20 to 12, so "Liste" is 47 wide; at
    // 390 pixels it drops to 7.
    EXPECT_EQ(segments[0].rect, (CanvasRect{13, 56, 13 + 35 + 12, 80}));
    Draw(390, CalendarMonthMode);
    segments = HitsOf(m_View, CalendarHitViewSwitch);
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[0].rect.Width(), 35 + 7);
    EXPECT_EQ(HitsOf(m_View, CalendarHitToday).size(), 1u);
}

TEST_F(CalendarHeaderTest, TodayIsLeftOutWhenItDoesNotFitButTheArrowsStay)
{
    // "Heute" would end at 141, but 470 - 130 = 340 pixels less a switch of 212 leave only 128.
    // The arrows end at 72 and still fit.
    const CRecordingCanvas canvas = Draw(470, CalendarDayMode, 130);
    EXPECT_TRUE(HitsOf(m_View, CalendarHitToday).empty());
    EXPECT_EQ(HitsOf(m_View, CalendarHitPrevious).size(), 1u);
    EXPECT_EQ(HitsOf(m_View, CalendarHitNext).size(), 1u);
    EXPECT_FALSE(HasText(canvas, m_View.GetPeriodTitle(true)));
}

TEST_F(CalendarHeaderTest, ALongTitleWithoutRoomFallsBackToTheShortOne)
{
    // 390 - 130 = 260 and the title starts at 155, so at most 105 pixels are left: too few for the
    // long title's 23 x 7 = 161, enough for 7 x 7 = 49.
    const CRecordingCanvas canvas = Draw(390, CalendarDayMode, 130);
    EXPECT_TRUE(HasText(canvas, L"10. Jun"));
    EXPECT_FALSE(HasText(canvas, L"Mittwoch, 10. Juni 2026"));
}

TEST_F(CalendarHeaderTest, PeriodTitlesInGermanAndEnglish)
{
    m_View.SetViewMode(CalendarDayMode, false);
    EXPECT_EQ(m_View.GetPeriodTitle(false), CString(L"Mittwoch, 10. Juni 2026"));
    EXPECT_EQ(m_View.GetPeriodTitle(true), CString(L"10. Jun"));
    m_View.SetViewMode(CalendarWeekMode, false);
    // The week runs from Monday to Sunday around 10 June. Week 1 of 2026 starts on 29 December
    // 2025, and 8 June is 161 days or 23 whole weeks later, hence 24.
    EXPECT_EQ(m_View.GetPeriodTitle(false), CString(L"KW 24  \u00B7  8. Jun \u2013 14. Jun 2026"));
    EXPECT_EQ(m_View.GetPeriodTitle(true), CString(L"KW 24"));
    m_View.SetViewMode(CalendarMonthMode, false);
    EXPECT_EQ(m_View.GetPeriodTitle(false), CString(L"Juni 2026"));
    EXPECT_EQ(m_View.GetPeriodTitle(true), CString(L"Jun 2026"));
    m_View.SetViewMode(CalendarListMode, false);
    // The list covers no single period, so its title is empty.
    EXPECT_EQ(m_View.GetPeriodTitle(false), CString());

    // Has to be a named local: an unnamed temporary would be destroyed at the end of this
    // statement, before the English titles are asked for.
    ScopedStringTable english(std::make_shared<CEnglishCalendarTable>());
    m_View.SetViewMode(CalendarDayMode, false);
    EXPECT_EQ(m_View.GetPeriodTitle(false), CString(L"Wednesday, June 10, 2026"));
    m_View.SetViewMode(CalendarWeekMode, false);
    EXPECT_EQ(m_View.GetPeriodTitle(false), CString(L"Week 24  \u00B7  Jun 8 \u2013 Jun 14, 2026"));
    EXPECT_EQ(m_View.GetPeriodTitle(true), CString(L"Week 24"));
    m_View.SetViewMode(CalendarMonthMode, false);
    EXPECT_EQ(m_View.GetPeriodTitle(false), CString(L"June 2026"));
}

TEST_F(CalendarHeaderTest, TheThemeChoosesTheHeaderAndAccentColours)
{
    EXPECT_EQ(GetCalendarThemeColours(0).accent, RGB(0x00, 0x67, 0xC0));
    EXPECT_EQ(GetCalendarThemeColours(0).header, RGB(0xF3, 0xF3, 0xF3));
    EXPECT_EQ(GetCalendarThemeColours(2).accent, RGB(0x10, 0x7C, 0x41));
    EXPECT_EQ(GetCalendarThemeColours(4).header, RGB(0xF2, 0xEE, 0xFA));
    // A theme number outside the known ones gets the same accent as theme 0.
    EXPECT_EQ(GetCalendarThemeColours(9).accent, RGB(0x00, 0x67, 0xC0));
    const CRecordingCanvas canvas = Draw(800, CalendarMonthMode);
    ASSERT_FALSE(canvas.calls.empty());
    // These checks go by position: the background must be the first call and the line the second,
    // at 47 and 1 high, which fills the last row of the 48 pixel header.
    EXPECT_EQ(canvas.calls[0].fill, CanvasColourOf(RGB(0xF3, 0xF3, 0xF3)));
    EXPECT_EQ(canvas.calls[1].rectF, (CanvasRectF{0, 47, 800, 1}));
}
