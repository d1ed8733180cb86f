/*
 * Maps region kinds and keys to actions without touching a view, so equal arguments give equal
 * answers. The double click table overrides two kinds and leaves the others to the click table.
 * The key table adds a signed amount to its action, where minus means back or up.
 */
#include "calendar/CalendarInputTables.h"

#include "calendar/CalendarDrawing.h"

CalendarClickAction ClickActionOf(int kind, int mode)
{
    switch (kind)
    {
    case CalendarHitPrevious:
        return CalendarClickAction::MovePeriodBack;
    case CalendarHitNext:
        return CalendarClickAction::MovePeriodForward;
    case CalendarHitToday:
        return mode == CalendarListMode ? CalendarClickAction::ScrollListToToday
                                        : CalendarClickAction::GoToToday;
    case CalendarHitViewSwitch:
        return CalendarClickAction::SetModeOfSegment;
    case CalendarHitEntry:
        return CalendarClickAction::SelectEntry;
    case CalendarHitDay:
        return CalendarClickAction::SelectDay;
    case CalendarHitDayNumber:
    case CalendarHitMoreEntries:
        return CalendarClickAction::OpenDay;
    case CalendarHitProjects:
        return CalendarClickAction::ShowProjectMenu;
    case CalendarHitCompact:
        return CalendarClickAction::ToggleCompact;
    case CalendarHitMore:
        return CalendarClickAction::ShowProjectMenuWithCompact;
    default:
        return CalendarClickAction::None;
    }
}

CalendarClickAction DoubleClickActionOf(int kind, int mode)
{
    if (kind == CalendarHitEntry)
        return CalendarClickAction::SelectAndMarkEntry;
    if (kind == CalendarHitDay)
        return CalendarClickAction::UseDate;
    return ClickActionOf(kind, mode);
}

CalendarKeyAnswer KeyAnswerOf(CalendarKey key, int mode, bool recordSelected, int visibleHeight, int dpi)
{
    const bool list = mode == CalendarListMode;
    // A page leaves a strip of 40 of the old content in sight: 600 visible pixels at 96 dpi scroll
    // by 560.
    const int page = visibleHeight - ScaleLength(40, dpi);
    const int line = ScaleLength(48, dpi);
    switch (key)
    {
    case CalendarKey::Enter:
        // A selected record wins over the mode. Without one, the list and the day view still take
        // the key, so it does not reach the default handling.
        if (recordSelected)
            return {CalendarKeyAction::MarkSelectedRecord, 0};
        if (list || mode == CalendarDayMode)
            return {CalendarKeyAction::Nothing, 0};
        return {CalendarKeyAction::OpenDay, 0};
    case CalendarKey::PageUp:
        return list ? CalendarKeyAnswer{CalendarKeyAction::Scroll, -page}
                    : CalendarKeyAnswer{CalendarKeyAction::MovePeriod, -1};
    case CalendarKey::PageDown:
        return list ? CalendarKeyAnswer{CalendarKeyAction::Scroll, page}
                    : CalendarKeyAnswer{CalendarKeyAction::MovePeriod, 1};
    case CalendarKey::Home:
        return {list ? CalendarKeyAction::ScrollListToToday : CalendarKeyAction::GoToToday, 0};
    case CalendarKey::Left:
        // The empty answer is Default: the list has no use for the key and passes it on.
        return list ? CalendarKeyAnswer{} : CalendarKeyAnswer{CalendarKeyAction::MoveSelection, -1};
    case CalendarKey::Right:
        return list ? CalendarKeyAnswer{} : CalendarKeyAnswer{CalendarKeyAction::MoveSelection, 1};
    case CalendarKey::Up:
    case CalendarKey::Down:
    {
        const int sign = key == CalendarKey::Up ? -1 : 1;
        if (list || mode == CalendarDayMode)
            return {CalendarKeyAction::Scroll, sign * line};
        // A step of 7 keeps the weekday and moves one week in the month view; the remaining modes
        // move a single day.
        return {CalendarKeyAction::MoveSelection, sign * (mode == CalendarMonthMode ? 7 : 1)};
    }
    case CalendarKey::Other:
        break;
    }
    return {};
}
