#include "foundation/system/dates/CalendarDays.h"

#include "foundation/text/numbers/LocaleFacts.h"

namespace
{
COleDateTime FirstOfYear(int year)
{
    return COleDateTime(year, 1, 1, 0, 0, 0);
}

// The place of the date's day in its week, counted from the first day of the week
// (0 = Monday … 6 = Sunday).
int PlaceInWeek(const COleDateTime& date, int firstWeekday)
{
    const int fromMonday = (date.GetDayOfWeek() + 5) % 7;
    return (fromMonday - firstWeekday + 7) % 7;
}

int WholeDays(const COleDateTime& from, const COleDateTime& to)
{
    return static_cast<int>((to - from).GetTotalDays());
}

// The week of the date counted from the given 1 January; the week holding that day is
// week 1 when the day stands at most at lastPlaceOfWeekOne in it, else week 0.
int WeeksFrom(const COleDateTime& date, const COleDateTime& firstOfYear, int firstWeekday,
              int lastPlaceOfWeekOne)
{
    const int place = PlaceInWeek(firstOfYear, firstWeekday);
    const int week = (WholeDays(firstOfYear, date) + place) / 7;
    return place <= lastPlaceOfWeekOne ? week + 1 : week;
}
} // namespace

int GetWeekOfYear(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid || date.GetYear() < 0)
        return 0;
    const CLocaleFacts facts = GetLocaleFacts();
    const int firstWeekday = facts.firstWeekday;
    const int year = date.GetYear();
    const COleDateTime thisYear = FirstOfYear(year);
    switch (facts.firstWeekRule)
    {
    case 0:
    {
        const COleDateTime lastOfWeek =
            date - COleDateTimeSpan(PlaceInWeek(date, firstWeekday), 0, 0, 0) + COleDateTimeSpan(6, 0, 0, 0);
        if (lastOfWeek >= FirstOfYear(year + 1))
            return 1;
        return (WholeDays(thisYear, date) + PlaceInWeek(thisYear, firstWeekday)) / 7 + 1;
    }
    case 1:
    {
        // Only a week that starts on 1 January is a full week 1.
        const int week = WeeksFrom(date, thisYear, firstWeekday, 0);
        return week != 0 ? week : WeeksFrom(date, FirstOfYear(year - 1), firstWeekday, 0);
    }
    case 2:
    {
        // Week 1 holds at least four days of the year: 1 January stands on place 0 to 3.
        const int week = WeeksFrom(date, thisYear, firstWeekday, 3);
        if (week == 0)
            return WeeksFrom(date, FirstOfYear(year - 1), firstWeekday, 3);
        if (week == 53 && PlaceInWeek(FirstOfYear(year + 1), firstWeekday) <= 3)
            return 1;
        return week;
    }
    default:
        return 0;
    }
}

int GetDaysInMonth(int year, int month)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leapYear ? 29 : lengths[month - 1];
}

void TruncateToDate(COleDateTime& date)
{
    if (date.GetStatus() == COleDateTime::invalid)
    {
        date.SetDate(1999, 1, 1);
        return;
    }
    date.SetDate(date.GetYear(), date.GetMonth(), date.GetDay());
}
