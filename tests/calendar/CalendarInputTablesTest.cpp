// What clicks, double clicks and keys do in each view mode.
#include "calendar/CalendarInputTables.h"

#include <gtest/gtest.h>

using Click = CalendarClickAction;

TEST(CalendarInputTables, ClicksByRegionKind)
{
    const struct
    {
        int kind;
        int mode;
        Click action;
    } cases[] = {
        {CalendarRegionPrevious, CalendarModeWeek, Click::MovePeriodBack},
        {CalendarRegionNext, CalendarModeMonth, Click::MovePeriodForward},
        {CalendarRegionToday, CalendarModeDay, Click::GoToToday},
        {CalendarRegionToday, CalendarModeList, Click::ScrollListToToday},
        {CalendarRegionViewSwitch, CalendarModeList, Click::SetModeOfSegment},
        {CalendarRegionEntry, CalendarModeMonth, Click::SelectEntry},
        {CalendarRegionDay, CalendarModeMonth, Click::SelectDay},
        {CalendarRegionDayNumber, CalendarModeWeek, Click::OpenDay},
        {CalendarRegionMoreLine, CalendarModeMonth, Click::OpenDay},
        {CalendarRegionProjects, CalendarModeList, Click::ShowProjectMenu},
        {CalendarRegionCompact, CalendarModeList, Click::ToggleCompact},
        {CalendarRegionMoreButton, CalendarModeList, Click::ShowProjectMenuWithCompact},
        {11, CalendarModeList, Click::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClickActionOf(c.kind, c.mode), c.action) << c.kind << " in " << c.mode;
}

TEST(CalendarInputTables, DoubleClicksMarkEntriesUseDaysAndElseClick)
{
    EXPECT_EQ(DoubleClickActionOf(CalendarRegionEntry, CalendarModeWeek), Click::SelectAndMarkEntry);
    EXPECT_EQ(DoubleClickActionOf(CalendarRegionDay, CalendarModeWeek), Click::UseDate);
    EXPECT_EQ(DoubleClickActionOf(CalendarRegionDayNumber, CalendarModeMonth), Click::OpenDay);
    EXPECT_EQ(DoubleClickActionOf(CalendarRegionNext, CalendarModeDay), Click::MovePeriodForward);
}

TEST(CalendarInputTables, KeysPerMode)
{
    using K = CalendarKey;
    using A = CalendarKeyAction;
    const struct
    {
        K key;
        int mode;
        bool record;
        CalendarKeyAnswer answer;
    } cases[] = {
        {K::Enter, CalendarModeMonth, false, {A::OpenDay, 0}},
        {K::Enter, CalendarModeMonth, true, {A::MarkSelectedRecord, 0}},
        {K::Enter, CalendarModeDay, false, {A::Nothing, 0}},
        {K::Enter, CalendarModeList, false, {A::Nothing, 0}},
        {K::Enter, CalendarModeList, true, {A::MarkSelectedRecord, 0}},
        {K::PageUp, CalendarModeWeek, false, {A::MovePeriod, -1}},
        {K::PageDown, CalendarModeDay, false, {A::MovePeriod, 1}},
        {K::PageDown, CalendarModeList, false, {A::Scroll, 300 - 40}},
        {K::PageUp, CalendarModeList, false, {A::Scroll, -(300 - 40)}},
        {K::Home, CalendarModeMonth, false, {A::GoToToday, 0}},
        {K::Home, CalendarModeList, false, {A::ScrollListToToday, 0}},
        {K::Left, CalendarModeWeek, false, {A::MoveSelection, -1}},
        {K::Right, CalendarModeMonth, false, {A::MoveSelection, 1}},
        {K::Left, CalendarModeList, false, {A::Default, 0}},
        {K::Right, CalendarModeList, false, {A::Default, 0}},
        {K::Up, CalendarModeWeek, false, {A::MoveSelection, -1}},
        {K::Up, CalendarModeMonth, false, {A::MoveSelection, -7}},
        {K::Up, CalendarModeDay, false, {A::Scroll, -48}},
        {K::Down, CalendarModeMonth, false, {A::MoveSelection, 7}},
        {K::Down, CalendarModeList, false, {A::Scroll, 48}},
        {K::Other, CalendarModeMonth, false, {A::Default, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyAnswerOf(c.key, c.mode, c.record, 300, 96), c.answer)
            << static_cast<int>(c.key) << " in " << c.mode;
    EXPECT_EQ(KeyAnswerOf(K::Down, CalendarModeDay, false, 300, 144), (CalendarKeyAnswer{A::Scroll, 72}));
}
