// The four bodies on the recording canvas: what the list, week, day and month draw
// where, and the hit regions they record, with German and English texts.
#include "CalendarBodyFake.h"
#include "CalendarTestSupport.h"

#include "calendar/CalendarBodyDrawers.h"
#include "calendar/CalendarGeometryBasics.h"

#include <algorithm>

namespace
{
class CEnglishTable : public IStringTable
{
public:
    BOOL Lookup(UINT id, CString& text) const override
    {
        if (id != 19077)
            return FALSE;
        text = L"Date format";
        return TRUE;
    }
};

class CalendarBodiesTest : public CalendarTest
{
protected:
    CalendarBodiesTest()
    {
        m_View.today = DayNumber(2026, 6, 10);
        m_View.selectedDay = m_View.today;
        m_View.anchorDay = m_View.today;
    }
    CCalendarEntry& AddEntry(int day, const CString& text, int minute = -1, const CString& project = L"")
    {
        CCalendarEntry entry;
        entry.date = COleDateTime(static_cast<DATE>(day));
        entry.text = text;
        entry.minuteOfDay = minute;
        if (minute >= 0)
            entry.timeText.Format(L"%02d:%02d", minute / 60, minute % 60);
        entry.project = project;
        std::vector<CCalendarEntry>& entries = m_View.entries[day];
        entries.push_back(entry);
        return entries.back();
    }
    int CountRegions(int kind) const
    {
        return static_cast<int>(std::count_if(m_View.regions.begin(), m_View.regions.end(),
                                              [kind](const FakeHitRegion& region)
                                              { return region.kind == kind; }));
    }

    CFakeBodyView m_View;
    CRecordingCanvas m_Canvas;
};
} // namespace

TEST_F(CalendarBodiesTest, TheListShowsTodayWithoutEntriesUnderItsWeekInTheAccent)
{
    DrawList(m_View, m_Canvas, {0, 48, 600, 500});
    const FakeText* pHeader = m_View.FindText(L"KW 24   \x00B7   8. Jun \x2013 14. Jun 2026");
    ASSERT_NE(pHeader, nullptr);
    EXPECT_EQ(pHeader->colour, m_View.accent);
    EXPECT_EQ(pHeader->rect, (CanvasRect{16, 54, 584, 86}));
    const FakeText* pEmpty = m_View.FindText(L"Keine Einträge");
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_EQ(pEmpty->rect, (CanvasRect{104, 86 + 10, 584, 86 + 46}));
    EXPECT_NE(m_View.FindText(L"MI"), nullptr);
    EXPECT_EQ(CountRegions(CalendarRegionDay), 1);
    EXPECT_EQ(CountRegions(CalendarRegionDayNumber), 1);
    EXPECT_FALSE(m_View.scrollBar.IsShown());
}

TEST_F(CalendarBodiesTest, TheSelectedDateBarShowsOnlyWhileNoRecordIsSelected)
{
    const CanvasRect bar{0, 86 + 1, 3, 86 + 84};
    const auto hasBar = [&]
    {
        for (const CanvasCall& call : m_Canvas.Of(CanvasCall::RoundedRectangle))
            if (call.rect == bar && call.fill == m_View.accent)
                return true;
        return false;
    };
    DrawList(m_View, m_Canvas, {0, 48, 600, 500});
    EXPECT_TRUE(hasBar());
    CCalendarEntry& entry = AddEntry(DayNumber(2026, 6, 20), L"Termin");
    entry.record = reinterpret_cast<CTreeEntry*>(&entry);
    m_View.pSelectedRecord = entry.record;
    m_Canvas.calls.clear();
    DrawList(m_View, m_Canvas, {0, 48, 600, 500});
    EXPECT_FALSE(hasBar());
}

TEST_F(CalendarBodiesTest, TheFullListDrawsTimesCardsAndTheHolidayLine)
{
    const int day = DayNumber(2026, 6, 11);
    AddEntry(day, L"Ganzer Tag");
    AddEntry(day, L"Besprechung", 9 * 60 + 30);
    m_View.holidays[day] = L"Fronleichnam";
    DrawList(m_View, m_Canvas, {0, 48, 600, 800});
    // Today's row (84) follows the header; the day's row starts below it.
    const int top = 48 + 6 + 32 + 84;
    const FakeText* pHoliday = m_View.FindText(L"Fronleichnam");
    ASSERT_NE(pHoliday, nullptr);
    EXPECT_EQ(pHoliday->rect, (CanvasRect{104 + 76, top + 10, 584, top + 30}));
    const FakeText* pAllDay = m_View.FindText(L"ganztägig");
    ASSERT_NE(pAllDay, nullptr);
    EXPECT_EQ(pAllDay->align, CalendarAlign::Right);
    EXPECT_EQ(pAllDay->rect, (CanvasRect{104, top + 34, 172, top + 92}));
    EXPECT_NE(m_View.FindText(L"09:30"), nullptr);
    const std::vector<FakeCard> cards = m_View.CardsOf(FakeCard::LargeCard);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].rect, (CanvasRect{180, top + 34, 584, top + 92}));
    EXPECT_EQ(cards[1].rect.top, top + 98);
}

TEST_F(CalendarBodiesTest, RowsAboveTheBodyAreSkippedAndTheScrollBarFollowsTheRows)
{
    for (int d = 1; d <= 9; ++d)
        AddEntry(DayNumber(2026, 6, d), L"Eintrag");
    m_View.contentHeight = 1600;
    m_View.maximumScrollPosition = 1148;
    m_View.scrollPosition = 600;
    DrawList(m_View, m_Canvas, {0, 48, 600, 500});
    for (const FakeHitRegion& region : m_View.regions)
        EXPECT_TRUE(region.rect.bottom > 48 && region.rect.top < 500);
    EXPECT_TRUE(m_View.scrollBar.IsShown());
    EXPECT_EQ(m_View.scrollBar.track.right, 598);
    EXPECT_EQ(m_View.cards.front().rect.right, 600 - 16 - 14) << "the scroll bar takes its room";
    ASSERT_EQ(m_View.clips.size(), 2u);
    EXPECT_EQ(m_View.clips[0], (CanvasRect{0, 48, 600, 500}));
}

TEST_F(CalendarBodiesTest, TheCompactProjectColumnDependsOnTheRoom)
{
    AddEntry(m_View.today, L"Angebot", 8 * 60, L"Bau");
    m_View.compact = true;
    const struct
    {
        int width;
        int column;
    } cases[] = {{700, 190}, {500, 130}, {390, 0}};
    for (const auto& c : cases)
    {
        m_View.cards.clear();
        m_View.texts.clear();
        DrawCompactList(m_View, m_Canvas, {0, 48, c.width, 500});
        const std::vector<FakeCard> tags = m_View.CardsOf(FakeCard::Tag);
        const int limit = c.width - 12;
        if (c.column == 0)
            EXPECT_TRUE(tags.empty()) << c.width;
        else
        {
            ASSERT_EQ(tags.size(), 1u) << c.width;
            EXPECT_EQ(tags[0].rect.left, limit - c.column) << c.width;
            EXPECT_EQ(tags[0].rect.right, limit - 4) << c.width;
        }
        const FakeText* pTitle = m_View.FindText(L"Angebot");
        ASSERT_NE(pTitle, nullptr);
        EXPECT_EQ(pTitle->rect.right, c.column == 0 ? limit - 4 : limit - c.column - 10) << c.width;
    }
    EXPECT_NE(m_View.FindText(L"Mi 10. Jun"), nullptr);
}

TEST_F(CalendarBodiesTest, ACompactLineHighlightsWhenItsRecordIsHovered)
{
    CCalendarEntry& entry = AddEntry(m_View.today, L"Angebot");
    entry.record = reinterpret_cast<CTreeEntry*>(&entry);
    m_View.compact = true;
    m_View.hover = CFakeBodyView::Hover{CalendarRegionEntry, 0, 0, entry.record};
    DrawCompactList(m_View, m_Canvas, {0, 48, 600, 500});
    const CanvasColour hovered{0xEE, 0xEF, 0xF3};
    EXPECT_TRUE(std::any_of(m_Canvas.calls.begin(), m_Canvas.calls.end(),
                            [&](const CanvasCall& call)
                            { return call.fill == hovered && call.radius == 4; }));
}

TEST_F(CalendarBodiesTest, ASundayAnchorShowsTheWeekEndingThatSundayAndCardsScrollTogether)
{
    m_View.anchorDay = DayNumber(2026, 6, 14);
    m_View.selectedDay = m_View.anchorDay;
    for (int k = 0; k < 5; ++k)
        AddEntry(DayNumber(2026, 6, 9), L"Dienstag");
    AddEntry(DayNumber(2026, 6, 12), L"Freitag");
    AddEntry(DayNumber(2026, 6, 15), L"nächste Woche");
    m_View.scrollPosition = 40;
    DrawWeek(m_View, m_Canvas, {0, 48, 700, 400});
    EXPECT_NE(m_View.FindText(L"MO"), nullptr);
    const std::vector<FakeCard> cards = m_View.CardsOf(FakeCard::SmallCard);
    ASSERT_EQ(cards.size(), 6u) << "the next week's entry is not shown";
    // Tuesday's column runs from 100 to 200; the first card lies 8 below the band, less the scroll.
    EXPECT_EQ(cards[0].rect, (CanvasRect{106, 48 + 72 + 8 - 40, 193, 48 + 72 + 8 - 40 + 50}));
    EXPECT_EQ(cards[1].rect.top, cards[0].rect.top + 56);
    EXPECT_EQ(cards[5].rect.top, cards[0].rect.top) << "every day's cards scroll by the same position";
    EXPECT_EQ(m_View.clips.front(), (CanvasRect{0, 48 + 72, 700, 400}));
}

TEST_F(CalendarBodiesTest, TodaysWeekColumnIsTintedAndTheSelectionBarLiesInTheBand)
{
    m_View.selectedDay = DayNumber(2026, 6, 12);
    DrawWeek(m_View, m_Canvas, {0, 48, 700, 400});
    const CanvasColour tint = BlendCanvasColour({0xFF, 0xFF, 0xFF}, m_View.accent, 7);
    std::vector<CanvasRect> tinted;
    std::vector<CanvasRect> bars;
    for (const CanvasCall& call : m_Canvas.Of(CanvasCall::RoundedRectangle))
    {
        if (call.fill == tint)
            tinted.push_back(call.rect);
        if (call.fill == m_View.accent && call.rect.Height() == 3)
            bars.push_back(call.rect);
    }
    EXPECT_EQ(tinted, (std::vector<CanvasRect>{{200, 48, 299, 400}, {200, 48, 299, 120}}));
    for (const CanvasRect& bar : bars)
        EXPECT_EQ(bar, (CanvasRect{400, 48, 499, 51}));
    EXPECT_EQ(bars.size(), 2u) << "the column's bar lies under the band's";
}

TEST_F(CalendarBodiesTest, AWeekHolidayShowsOnlyWithAVisibleEntry)
{
    m_View.holidays[DayNumber(2026, 6, 11)] = L"Fronleichnam";
    m_View.holidays[DayNumber(2026, 6, 12)] = L"Festtag";
    AddEntry(DayNumber(2026, 6, 12), L"Feier");
    DrawWeek(m_View, m_Canvas, {0, 48, 700, 400});
    EXPECT_EQ(m_View.FindText(L"Fronleichnam"), nullptr);
    const FakeText* pShown = m_View.FindText(L"Festtag");
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->rect, (CanvasRect{404, 48 + 54, 495, 48 + 70}));
}

TEST_F(CalendarBodiesTest, TheDayCountsItsEntriesAndSaysWhenThereAreNone)
{
    DrawDay(m_View, m_Canvas, {0, 48, 700, 500});
    EXPECT_NE(m_View.FindText(L"0 Einträge"), nullptr);
    const FakeText* pEmpty = m_View.FindText(L"Keine Einträge an diesem Tag");
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_EQ(pEmpty->rect, (CanvasRect{0, 48 + 92 + 30, 700, 48 + 92 + 60}));
    EXPECT_NE(m_View.FindText(L"Mittwoch"), nullptr);
    EXPECT_NE(m_View.FindText(L"Juni 2026  \x00B7  KW 24"), nullptr);

    AddEntry(m_View.today, L"Termin", 600);
    m_View.texts.clear();
    DrawDay(m_View, m_Canvas, {0, 48, 700, 500});
    EXPECT_NE(m_View.FindText(L"1 Eintrag"), nullptr);
}

TEST_F(CalendarBodiesTest, TheEnglishDayKeepsKwAndCardsMakeRoomForTheScrollBar)
{
    ScopedStringTable english(std::make_shared<CEnglishTable>());
    AddEntry(m_View.today, L"Call", 600);
    DrawDay(m_View, m_Canvas, {0, 48, 700, 500});
    EXPECT_NE(m_View.FindText(L"June 2026  \x00B7  KW 24"), nullptr);
    EXPECT_NE(m_View.FindText(L"1 entry"), nullptr);
    ASSERT_EQ(m_View.cards.size(), 1u);
    EXPECT_EQ(m_View.cards[0].rect, (CanvasRect{92, 48 + 92 + 8, 700 - 16, 48 + 92 + 68}));
    m_View.maximumScrollPosition = 10;
    m_View.cards.clear();
    DrawDay(m_View, m_Canvas, {0, 48, 700, 500});
    EXPECT_EQ(m_View.cards[0].rect.right, 700 - 32);
}

TEST_F(CalendarBodiesTest, MonthRowsFollowTheMonthsFirstWeekdayAndLength)
{
    const struct
    {
        int year;
        int month;
        int rows;
    } cases[] = {{2027, 2, 4}, {2026, 8, 6}, {2026, 3, 6}, {2026, 6, 5}};
    for (const auto& c : cases)
    {
        m_View.regions.clear();
        m_View.anchorDay = DayNumber(c.year, c.month, 1);
        DrawMonth(m_View, m_Canvas, {0, 48, 738, 600});
        EXPECT_EQ(CountRegions(CalendarRegionDay), 7 * c.rows) << c.year << "-" << c.month;
    }
}

TEST_F(CalendarBodiesTest, AMonthCellShowsChipsAMoreLineOrDots)
{
    const int day = DayNumber(2026, 6, 17);
    for (int k = 0; k < 5; ++k)
        AddEntry(day, L"Eintrag");
    // Five rows below the band: 5 x 93 = 465, room for 3 lines each.
    DrawMonth(m_View, m_Canvas, {0, 48, 738, 48 + 28 + 465});
    EXPECT_EQ(m_View.CardsOf(FakeCard::Chip).size(), 2u);
    const FakeText* pMore = m_View.FindText(L"+3 weitere");
    ASSERT_NE(pMore, nullptr);
    EXPECT_EQ(pMore->colour, m_View.accent);
    EXPECT_EQ(CountRegions(CalendarRegionMoreLine), 1);

    m_View.cards.clear();
    m_View.texts.clear();
    DrawMonth(m_View, m_Canvas, {0, 48, 738, 48 + 28 + 5 * 133});
    EXPECT_EQ(m_View.CardsOf(FakeCard::Chip).size(), 5u);
    EXPECT_EQ(m_View.FindText(L"+0 weitere"), nullptr);

    for (int k = 0; k < 4; ++k)
        AddEntry(day, L"mehr");
    m_View.cards.clear();
    m_Canvas.calls.clear();
    DrawMonth(m_View, m_Canvas, {0, 48, 738, 48 + 28 + 5 * 40});
    EXPECT_TRUE(m_View.cards.empty());
    EXPECT_EQ(m_Canvas.Of(CanvasCall::Ellipse).size(), 6u + 1u) << "six dots besides today's circle";
}

TEST_F(CalendarBodiesTest, TheFirstOfTheNextMonthCarriesItsMonthAndNeighbourDaysAreTinted)
{
    DrawMonth(m_View, m_Canvas, {0, 48, 738, 600});
    const FakeText* pFirst = m_View.FindText(L"1 Jul");
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->font, CalendarFont::SemiBold9);
    EXPECT_EQ(pFirst->colour, (CanvasColour{0x96, 0x96, 0x9C}));
    EXPECT_EQ(pFirst->rect.Width(), 5 * 7 + 6);
    EXPECT_NE(m_View.FindText(L"KW"), nullptr);
    const CanvasColour neighbour{0xF5, 0xF5, 0xF7};
    EXPECT_EQ(std::count_if(m_Canvas.calls.begin(), m_Canvas.calls.end(),
                            [&](const CanvasCall& call) { return call.fill == neighbour; }),
              5)
        << "June 2026 starts on a Monday; 1 to 5 July trail";
}

TEST_F(CalendarBodiesTest, AHolidayWithoutEntriesShowsNoNameInTheMonth)
{
    m_View.holidays[DayNumber(2026, 6, 4)] = L"Fronleichnam";
    DrawMonth(m_View, m_Canvas, {0, 48, 738, 600});
    EXPECT_EQ(m_View.FindText(L"Fronleichnam"), nullptr);
    AddEntry(DayNumber(2026, 6, 4), L"Feier");
    DrawMonth(m_View, m_Canvas, {0, 48, 738, 600});
    EXPECT_NE(m_View.FindText(L"Fronleichnam"), nullptr);
}
