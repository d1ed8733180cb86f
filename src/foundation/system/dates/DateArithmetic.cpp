/*
 * Moves dates by calendar months and orders dates that may be missing. Both month functions go
 * through MovedByMonths, which turns year and month into a running count, brings the month back to
 * 1 to 12 and only then cuts the day.
 */
#include "foundation/system/dates/DateArithmetic.h"

#include "foundation/system/dates/CalendarDays.h"

#include <algorithm>

namespace
{
COleDateTime InvalidDate()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}

COleDateTime MovedByMonths(const COleDateTime& date, long long months)
{
    if (date.GetStatus() != COleDateTime::valid || date.GetYear() < 0)
        return InvalidDate();
    long long year = date.GetYear();
    // Computed in long long, so adding the largest int cannot overflow.
    long long month = date.GetMonth() + months;
    if (month > 12)
    {
        // November plus 3 gives 14: one year on, month (14 - 13) % 12 + 1 = 2.
        year += (month - 13) / 12 + 1;
        month = (month - 13) % 12 + 1;
    }
    else if (month <= 0)
    {
        // January minus 14 gives -13: two years back, month 12 - 13 % 12 = 11.
        year -= -month / 12 + 1;
        month = 12 - (-month % 12);
    }
    // Years beyond any date must not wrap around when narrowed.
    if (year < 0 || year > 9999)
        return InvalidDate();
    const int newYear = static_cast<int>(year);
    const int newMonth = static_cast<int>(month);
    // Needs the month already in range, since GetDaysInMonth answers 0 for others.
    const int day = std::min(date.GetDay(), GetDaysInMonth(newYear, newMonth));
    return COleDateTime(newYear, newMonth, day, date.GetHour(), date.GetMinute(), date.GetSecond());
}
} // namespace

COleDateTime AddMonths(const COleDateTime& date, int n)
{
    return MovedByMonths(date, n);
}

COleDateTime SubtractMonths(const COleDateTime& date, int n)
{
    // Widened before negating, because the smallest int has no positive counterpart.
    return MovedByMonths(date, -static_cast<long long>(n));
}

COleDateTime GetFirstOfNextMonth(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid || date.GetYear() < 0)
        return InvalidDate();
    if (date.GetMonth() == 12)
        return COleDateTime(date.GetYear() + 1, 1, 1, 0, 0, 0);
    return COleDateTime(date.GetYear(), date.GetMonth() + 1, 1, 0, 0, 0);
}

BOOL IsOlder(const COleDateTime& first, const COleDateTime& second)
{
    // Tested before the first date, so two missing dates give FALSE.
    if (second.GetStatus() != COleDateTime::valid)
        return FALSE;
    if (first.GetStatus() != COleDateTime::valid)
        return TRUE;
    return first < second;
}
