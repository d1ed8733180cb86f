// The list's rows: today always, days with entries and holidays, week headers by Monday,
// the row heights of the full and the compact list, and the position that shows today.
#include "calendar/CalendarListLayout.h"

#include <gtest/gtest.h>

namespace
{
// Gives the key under which the model files a day, taken from midnight of the date. Since
// consecutive days have consecutive numbers, Today + 1 is the next day.
int DayNumber(int year, int month, int day)
{
    return CalendarDayNumber(COleDateTime(year, month, day, 0, 0, 0));
}

const int Today = DayNumber(2026, 6, 10); // a Wednesday

// Builds days that hold the given number of default entries, because the layout tests need only
// how many there are. A count of 0 leaves the day in the map with an empty list, which differs
// from a day that is missing.
CCalendarModel::EntryMap EntriesOn(std::initializer_list<std::pair<int, int>> daysAndCounts)
{
    CCalendarModel::EntryMap map;
    for (const auto& [day, count] : daysAndCounts)
        map[day].resize(static_cast<size_t>(count));
    return map;
}

// Compares the type as well as the day, because a week header carries the number of its Monday.
// For Monday the 15th, a search by day alone would find the header instead of the row.
const CalendarListRow* RowOf(const std::vector<CalendarListRow>& rows, int day)
{
    for (const CalendarListRow& row : rows)
        if (row.type == CalendarListRow::Day && row.day == day)
            return &row;
    return nullptr;
}
} // namespace

// Today has a row even without entries, and the row brings its week header with it. In the full
// list the header starts at 6 and is 32 high, today follows at 38 with 84, and the content ends at
// 38 + 84 + 16 = 138. The compact list gives 6 + 26 + 30 + 16 = 78.
TEST(CalendarListLayout, TodayWithoutEntriesIsTheOnlyRowOfItsWeek)
{
    for (const bool compact : {false, true})
    {
        const std::vector<CalendarListRow> rows = LayoutList({nullptr, {}, Today, compact, 96});
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].type, CalendarListRow::WeekHeader);
        EXPECT_EQ(rows[0].day, DayNumber(2026, 6, 8));
        EXPECT_EQ(rows[0].y, 6);
        EXPECT_EQ(rows[0].height, compact ? 26 : 32);
        EXPECT_EQ(rows[1].day, Today);
        EXPECT_EQ(rows[1].y, 6 + rows[0].height);
        EXPECT_EQ(rows[1].height, compact ? 30 : 84);
        EXPECT_EQ(ListContentHeight(rows, 96), 16 + rows[1].Bottom());
    }
}

// In the full list a row is 16 plus 64 per entry plus 24 for a holiday, and at least 84: one entry
// gives 80 and is raised to 84, three give 208, and with a holiday 232. The compact row is 8 plus
// 22 per line, where the holiday's name counts as a line: 30, 52, 74 and 96.
TEST(CalendarListLayout, RowHeightsOfTheFullAndTheCompactList)
{
    const int one = DayNumber(2026, 6, 11);
    const int oneHoliday = DayNumber(2026, 6, 12);
    const int three = DayNumber(2026, 6, 13);
    const int threeHoliday = DayNumber(2026, 6, 14);
    const int holidayOnly = DayNumber(2026, 6, 15);
    const int unnamed = DayNumber(2026, 6, 16);
    const CCalendarModel::EntryMap entries =
        EntriesOn({{one, 1}, {oneHoliday, 1}, {three, 3}, {threeHoliday, 3}});
    const CCalendarModel::HolidayMap holidays = {{oneHoliday, L"Feiertag"},
                                                 {threeHoliday, L"Feiertag"},
                                                 {holidayOnly, L"Feiertag"},
                                                 {Today, L"Feiertag"},
                                                 {unnamed, L""}};
    const struct
    {
        int day;
        int full;
        int compact;
    } cases[] = {{one, 84, 30},          {oneHoliday, 104, 52}, {three, 208, 74}, {threeHoliday, 232, 96},
                 {holidayOnly, 84, 30},  // the name alone
                 {Today, 84, 52}};       // the name and "Keine Einträge"
    const std::vector<CalendarListRow> full = LayoutList({&entries, &holidays, Today, false, 96});
    const std::vector<CalendarListRow> compact = LayoutList({&entries, &holidays, Today, true, 96});
    for (const auto& c : cases)
    {
        ASSERT_NE(RowOf(full, c.day), nullptr) << c.day;
        EXPECT_EQ(RowOf(full, c.day)->height, c.full) << c.day;
        EXPECT_EQ(RowOf(compact, c.day)->height, c.compact) << c.day;
    }
    EXPECT_EQ(RowOf(full, unnamed), nullptr) << "a day without a name makes no row";
}

// Holidays make rows without any entries. The 25th is missing from the map and so from the rows.
// New Year's Day 2027 falls under the header of Monday, December 28, because weeks run on across
// the year's end.
TEST(CalendarListLayout, HolidaysOfOtherWeeksGetRowsUnderTheirOwnWeekHeaders)
{
    const int christmasEve = DayNumber(2026, 12, 24); // a Thursday
    const int boxingDay = DayNumber(2026, 12, 26);
    const int newYear = DayNumber(2027, 1, 1);
    const CCalendarModel::HolidayMap holidays = {
        {christmasEve, L"Heiligabend"}, {boxingDay, L"zweiter Weihnachtstag"}, {newYear, L"Neujahr"}};
    const std::vector<CalendarListRow> rows = LayoutList({nullptr, &holidays, Today, false, 96});
    std::vector<std::pair<int, int>> typesAndDays;
    for (const CalendarListRow& row : rows)
        typesAndDays.emplace_back(row.type, row.day);
    EXPECT_EQ(typesAndDays, (std::vector<std::pair<int, int>>{{CalendarListRow::WeekHeader, DayNumber(2026, 6, 8)},
                                                               {CalendarListRow::Day, Today},
                                                               {CalendarListRow::WeekHeader, DayNumber(2026, 12, 21)},
                                                               {CalendarListRow::Day, christmasEve},
                                                               {CalendarListRow::Day, boxingDay},
                                                               {CalendarListRow::WeekHeader, DayNumber(2026, 12, 28)},
                                                               {CalendarListRow::Day, newYear}}));
}

// The far past Sunday checks that a week starts on Monday: March 2, 2025 belongs to the header of
// February 24. The rows are header and day three times over, so index 2 is the header of today's
// week.
TEST(CalendarListLayout, EmptyDaysDisappearAndFarPastDaysAppearInWeeksByMonday)
{
    const int farPast = DayNumber(2025, 3, 2); // a Sunday
    const int hiddenAll = DayNumber(2026, 6, 9);
    const int nextMonday = DayNumber(2026, 6, 15);
    const CCalendarModel::EntryMap entries = EntriesOn({{farPast, 1}, {hiddenAll, 0}, {nextMonday, 2}});
    const std::vector<CalendarListRow> rows = LayoutList({&entries, {}, Today, false, 96});
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].type, CalendarListRow::WeekHeader);
    EXPECT_EQ(rows[0].day, DayNumber(2025, 2, 24));
    EXPECT_EQ(rows[1].day, farPast);
    EXPECT_EQ(rows[3].day, Today);
    EXPECT_EQ(rows[4].type, CalendarListRow::WeekHeader);
    EXPECT_EQ(rows[4].day, nextMonday);
    EXPECT_EQ(RowOf(rows, hiddenAll), nullptr);
    // Each row begins where the one before it ends, so the hit areas and the total height have
    // neither gaps nor overlaps.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].y, rows[i - 1].Bottom());
}

// The position lies 36 pixels above today's row, which leaves room for the 32 pixels of its week
// header. When no row is at or after the asked day, the list stays at 0.
TEST(CalendarListLayout, ThePositionOfTodayIsItsRowOrTheNextAndIsScaled)
{
    const int past = DayNumber(2026, 5, 1);
    const CCalendarModel::EntryMap entries = EntriesOn({{past, 2}});
    const std::vector<CalendarListRow> rows = LayoutList({&entries, {}, Today, false, 96});
    EXPECT_EQ(ListPositionOfToday(rows, Today, 96), RowOf(rows, Today)->y - 36);
    EXPECT_EQ(ListPositionOfToday(rows, Today + 1, 96), 0) << "no row at or after the day";

    // At 144 each measure is one and a half times as large: 6 becomes 9, 32 becomes 48, and a row
    // of two entries grows from 16 + 2 * 64 to 24 + 2 * 96 = 216.
    const std::vector<CalendarListRow> large = LayoutList({&entries, {}, Today, false, 144});
    EXPECT_EQ(large[0].y, 9);
    EXPECT_EQ(large[0].height, 48);
    EXPECT_EQ(RowOf(large, past)->height, 24 + 2 * 96);
}

// The cases stand on both sides of each limit. The column is 190 wide above 560, 130 from 381 to
// 560, and disappears at 380 and below, leaving the room to the texts.
TEST(CalendarListLayout, CompactProjectColumnByRoom)
{
    const struct
    {
        int room;
        int width;
    } cases[] = {{688, 190}, {561, 190}, {560, 130}, {488, 130}, {381, 130}, {380, 0}, {200, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CompactProjectColumnWidth(c.room, 96), c.width) << c.room;
}
