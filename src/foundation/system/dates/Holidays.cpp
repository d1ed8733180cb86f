/*
 * Works out Easter Sunday and the first Sunday of Advent from the stored year alone, afresh on
 * each call, so SetYear takes effect with the next one.
 */
#include "foundation/system/dates/Holidays.h"

CFeiertag::CFeiertag(int year) : m_Year(year) {}

int CFeiertag::GetYear() const
{
    return m_Year;
}

void CFeiertag::SetYear(int year)
{
    m_Year = year;
}

// Gauss's Easter rule in the Gregorian calendar; every division cuts toward zero.
COleDateTime CFeiertag::GetEasterSunday() const
{
    // For 2024 the epact is 19, so the full moon falls on March 25 and Easter on March 31.
    const int year = m_Year;
    const int golden = year % 19 + 1;
    const int century = year / 100 + 1;
    const int droppedLeapDays = 3 * century / 4 - 12;
    const int moonCorrection = (8 * century + 5) / 25 - 5;
    const int sundayKey = 5 * year / 4 - droppedLeapDays - 10;
    int epact = (11 * golden + 20 + moonCorrection - droppedLeapDays) % 30;
    if (epact < 0)
        epact += 30;
    if (epact == 24 || (epact == 25 && golden > 11))
        ++epact;
    int day = 44 - epact; // the paschal full moon, counted as days of March
    if (day < 21)
        day += 30;
    // Adds 1 to 7 days, so a full moon on a Sunday moves Easter a week on.
    day += 7 - (sundayKey + day) % 7;
    if (day > 31)
        return COleDateTime(year, 4, day - 31, 0, 0, 0);
    return COleDateTime(year, 3, day, 0, 0, 0);
}

// The fourth Sunday before 25 December.
COleDateTime CFeiertag::GetFirstAdvent() const
{
    const COleDateTime christmasEve(m_Year, 12, 24, 0, 0, 0);
    if (christmasEve.GetStatus() != COleDateTime::valid)
        return christmasEve;
    const int weekday = christmasEve.GetDayOfWeek(); // 1 = Sunday
    if (weekday == 1)
        return COleDateTime(m_Year, 12, 3, 0, 0, 0);
    // In 2024 the 24th is a Tuesday, 3, so 23 days back gives December 1.
    return christmasEve - COleDateTimeSpan(weekday + 20, 0, 0, 0);
}
