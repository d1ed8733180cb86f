#pragma once
// What the calendar view does for a click on a kind of hit region, for a double click
// and for a key in a view mode. The window side reads these tables and runs the step
// on the view, so the tables run without a display.

#include "calendar/CalendarViewState.h"

enum class CalendarClickAction
{
    None,
    MovePeriodBack,
    MovePeriodForward,
    GoToToday,
    ScrollListToToday,
    SetModeOfSegment,
    SelectEntry,
    SelectDay,
    OpenDay,
    ShowProjectMenu,
    ToggleCompact,
    ShowProjectMenuWithCompact,
    // Double click only.
    SelectAndMarkEntry,
    UseDate,
};

CalendarClickAction ClickActionOf(int kind, int mode);
// Kinds that the double click does not name run the click's step.
CalendarClickAction DoubleClickActionOf(int kind, int mode);

enum class CalendarKey
{
    Enter,
    PageUp,
    PageDown,
    Home,
    Left,
    Right,
    Up,
    Down,
    Other,
};

enum class CalendarKeyAction
{
    // The key goes on to the default handling.
    Default,
    // Handled, nothing to do.
    Nothing,
    MarkSelectedRecord,
    OpenDay,
    MovePeriod,
    Scroll,
    GoToToday,
    ScrollListToToday,
    MoveSelection,
};

struct CalendarKeyAnswer
{
    CalendarKeyAction action = CalendarKeyAction::Default;
    // Periods, pixels or days, with their sign.
    int amount = 0;
    bool operator==(const CalendarKeyAnswer&) const = default;
};

CalendarKeyAnswer KeyAnswerOf(CalendarKey key, int mode, bool recordSelected, int visibleHeight, int dpi);
