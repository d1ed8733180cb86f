#include "calendar/CalendarInputTables.h"

#include "calendar/CalendarGeometryBasics.h"

CalendarClickAction ClickActionOf(int kind, int mode)
{
    switch (kind)
    {
    case CalendarRegionPrevious:
        return CalendarClickAction::MovePeriodBack;
    case CalendarRegionNext:
        return CalendarClickAction::MovePeriodForward;
    case CalendarRegionToday:
        return mode == CalendarModeList ? CalendarClickAction::ScrollListToToday
                                        : CalendarClickAction::GoToToday;
    case CalendarRegionViewSwitch:
        return CalendarClickAction::SetModeOfSegment;
    case CalendarRegionEntry:
        return CalendarClickAction::SelectEntry;
    case CalendarRegionDay:
        return CalendarClickAction::SelectDay;
    case CalendarRegionDayNumber:
    case CalendarRegionMoreLine:
        return CalendarClickAction::OpenDay;
    case CalendarRegionProjects:
        return CalendarClickAction::ShowProjectMenu;
    case CalendarRegionCompact:
        return CalendarClickAction::ToggleCompact;
    case CalendarRegionMoreButton:
        return CalendarClickAction::ShowProjectMenuWithCompact;
    default:
        return CalendarClickAction::None;
    }
}

CalendarClickAction DoubleClickActionOf(int kind, int mode)
{
    if (kind == CalendarRegionEntry)
        return CalendarClickAction::SelectAndMarkEntry;
    if (kind == CalendarRegionDay)
        return CalendarClickAction::UseDate;
    return ClickActionOf(kind, mode);
}

CalendarKeyAnswer KeyAnswerOf(CalendarKey key, int mode, bool recordSelected, int visibleHeight, int dpi)
{
    const bool list = mode == CalendarModeList;
    const int page = visibleHeight - ScaleLength(40, dpi);
    const int line = ScaleLength(48, dpi);
    switch (key)
    {
    case CalendarKey::Enter:
        if (recordSelected)
            return {CalendarKeyAction::MarkSelectedRecord, 0};
        if (list || mode == CalendarModeDay)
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
        return list ? CalendarKeyAnswer{} : CalendarKeyAnswer{CalendarKeyAction::MoveSelection, -1};
    case CalendarKey::Right:
        return list ? CalendarKeyAnswer{} : CalendarKeyAnswer{CalendarKeyAction::MoveSelection, 1};
    case CalendarKey::Up:
    case CalendarKey::Down:
    {
        const int sign = key == CalendarKey::Up ? -1 : 1;
        if (list || mode == CalendarModeDay)
            return {CalendarKeyAction::Scroll, sign * line};
        return {CalendarKeyAction::MoveSelection, sign * (mode == CalendarModeMonth ? 7 : 1)};
    }
    case CalendarKey::Other:
        break;
    }
    return {};
}
