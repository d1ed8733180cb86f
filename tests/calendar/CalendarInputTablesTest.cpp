// What clicks, double clicks and keys do in each view mode.
#include "calendar/CalendarInputTables.h"

#include <gtest/gtest.h>

using Click = CalendarClickAction;

// Walks a table of region kind, view mode and expected click action. The Today button stands in it
// twice because its answer depends on the mode: the day view goes to today, while the list scrolls
// to it. The last row passes a plain 11 and expects None.
TEST(CalendarInputTables, ClicksByRegionKind)
{
    const struct
    {
        int kind;
        int mode;
        Click action;
    } cases[] = {
        {CalendarHitPrevious, CalendarWeekMode, Click::MovePeriodBack},
        {CalendarHitNext, CalendarMonthMode, Click::MovePeriodForward},
        {CalendarHitToday, CalendarDayMode, Click::GoToToday},
        {CalendarHitToday, CalendarListMode, Click::ScrollListToToday},
        {CalendarHitViewSwitch, CalendarListMode, Click::SetModeOfSegment},
        {CalendarHitEntry, CalendarMonthMode, Click::SelectEntry},
        {CalendarHitDay, CalendarMonthMode, Click::SelectDay},
        {CalendarHitDayNumber, CalendarWeekMode, Click::OpenDay},
        {CalendarHitMoreEntries, CalendarMonthMode, Click::OpenDay},
        {CalendarHitProjects, CalendarListMode, Click::ShowProjectMenu},
        {CalendarHitCompact, CalendarListMode, Click::ToggleCompact},
        {CalendarHitMore, CalendarListMode, Click::ShowProjectMenuWithCompact},
        {11, CalendarListMode, Click::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClickActionOf(c.kind, c.mode), c.action) << c.kind << " in " << c.mode;
}

// Entries and days have a double click action of their own. The day number and the Next button
// give the same action as a single click, so a fast second click on Next moves one more period.
TEST(CalendarInputTables, DoubleClicksMarkEntriesUseDaysAndElseClick)
{
    EXPECT_EQ(DoubleClickActionOf(CalendarHitEntry, CalendarWeekMode), Click::SelectAndMarkEntry);
    EXPECT_EQ(DoubleClickActionOf(CalendarHitDay, CalendarWeekMode), Click::UseDate);
    EXPECT_EQ(DoubleClickActionOf(CalendarHitDayNumber, CalendarMonthMode), Click::OpenDay);
    EXPECT_EQ(DoubleClickActionOf(CalendarHitNext, CalendarDayMode), Click::MovePeriodForward);
}

// Enter depends on both the mode and the record flag: without a record it opens the day in the
// month but does nothing in the day view or the list.
TEST(CalendarInputTables, KeysPerMode)
{
    using K = CalendarKey;
    using A = CalendarKeyAction;
    // The unit of the number in the answer follows from the action: a sign for MovePeriod, days
    // for MoveSelection, pixels for Scroll and 0 otherwise. Up in the month is therefore -7, one
    // week, but -48 pixels in the day view.
    const struct
    {
        K key;
        int mode;
        bool record;
        CalendarKeyAnswer answer;
    } cases[] = {
        {K::Enter, CalendarMonthMode, false, {A::OpenDay, 0}},
        {K::Enter, CalendarMonthMode, true, {A::MarkSelectedRecord, 0}},
        {K::Enter, CalendarDayMode, false, {A::Nothing, 0}},
        {K::Enter, CalendarListMode, false, {A::Nothing, 0}},
        {K::Enter, CalendarListMode, true, {A::MarkSelectedRecord, 0}},
        {K::PageUp, CalendarWeekMode, false, {A::MovePeriod, -1}},
        {K::PageDown, CalendarDayMode, false, {A::MovePeriod, 1}},
        {K::PageDown, CalendarListMode, false, {A::Scroll, 300 - 40}},
        {K::PageUp, CalendarListMode, false, {A::Scroll, -(300 - 40)}},
        {K::Home, CalendarMonthMode, false, {A::GoToToday, 0}},
        {K::Home, CalendarListMode, false, {A::ScrollListToToday, 0}},
        {K::Left, CalendarWeekMode, false, {A::MoveSelection, -1}},
        {K::Right, CalendarMonthMode, false, {A::MoveSelection, 1}},
        {K::Left, CalendarListMode, false, {A::Default, 0}},
        {K::Right, CalendarListMode, false, {A::Default, 0}},
        {K::Up, CalendarWeekMode, false, {A::MoveSelection, -1}},
        {K::Up, CalendarMonthMode, false, {A::MoveSelection, -7}},
        {K::Up, CalendarDayMode, false, {A::Scroll, -48}},
        {K::Down, CalendarMonthMode, false, {A::MoveSelection, 7}},
        {K::Down, CalendarListMode, false, {A::Scroll, 48}},
        {K::Other, CalendarMonthMode, false, {A::Default, 0}},
    };
    // The visible height is 300, so a page in the list is 300 - 40 = 260 pixels and keeps 40
    // pixels of the old page in sight.
    for (const auto& c : cases)
        EXPECT_EQ(KeyAnswerOf(c.key, c.mode, c.record, 300, 96), c.answer)
            << static_cast<int>(c.key) << " in " << c.mode;
    // Scroll steps grow with the resolution: 48 * 144 / 96 = 72.
    EXPECT_EQ(KeyAnswerOf(K::Down, CalendarDayMode, false, 300, 144), (CalendarKeyAnswer{A::Scroll, 72}));
}
