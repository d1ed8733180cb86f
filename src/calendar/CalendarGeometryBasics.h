#pragma once
// Integer steps of the calendar's geometry: MulDiv's rounding for shares of a length
// and the weekday of a day number.

#include "calendar/CalendarDates.h"
#include "platform/MulDivide.h"

// Monday 0 to Sunday 6 of a day number; a day that cannot be converted counts as Friday.
inline int WeekdayOfDay(int day)
{
    return GetWeekdayIndex(COleDateTime(static_cast<DATE>(day)));
}
