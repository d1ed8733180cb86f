#pragma once
// Integer steps of the calendar's geometry: MulDiv's rounding for shares of a length
// and the weekday of a day number.

#include "calendar/CalendarDates.h"

// a x b / c rounded to the nearest integer, halves away from zero; 0 for c = 0.
inline int MulDivide(int a, int b, int c)
{
    if (c == 0)
        return 0;
    long long product = static_cast<long long>(a) * b;
    long long divisor = c;
    if (divisor < 0)
    {
        divisor = -divisor;
        product = -product;
    }
    return static_cast<int>(product >= 0 ? (product + divisor / 2) / divisor
                                         : -((-product + divisor / 2) / divisor));
}

// Monday 0 to Sunday 6 of a day number; a day that cannot be converted counts as Friday.
inline int WeekdayOfDay(int day)
{
    return GetWeekdayIndex(COleDateTime(static_cast<DATE>(day)));
}
