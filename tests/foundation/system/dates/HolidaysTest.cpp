/*
 * Checks the feast days computed for a year, Easter Sunday and the first Sunday of Advent, against
 * tables of known dates. The year can be changed on an existing object, and the next call answers
 * for the new one.
 */
#include "foundation/system/dates/Holidays.h"

#include "DatePrinter.h"

#include <gtest/gtest.h>

namespace
{
struct FeastCase
{
    int year;
    int month;
    int day;
};

// Holds the earliest possible Easter, 22 March 2285, and the latest, 25 April 2038. In 1954, 1981
// and 2049 the plain Gauss formula gives a date one week too late, so these years test its
// exceptions.
const FeastCase kEasterSundays[] = {
    {2024, 3, 31}, {2025, 4, 20}, {2019, 4, 21}, {2011, 4, 24}, {1981, 4, 19},
    {2038, 4, 25}, {2285, 3, 22}, {2000, 4, 23}, {1954, 4, 18}, {2049, 4, 18},
};

// First Advent lies between 27 November and 3 December; 2022 and 2023 are the two ends.
const FeastCase kFirstAdvents[] = {
    {2023, 12, 3}, {2022, 11, 27}, {2024, 12, 1}, {2025, 11, 30}, {2021, 11, 28}, {2026, 11, 29},
};
} // namespace

TEST(CFeiertag, EasterSunday)
{
    for (const FeastCase& c : kEasterSundays)
    {
        const COleDateTime easter = CFeiertag(c.year).GetEasterSunday();
        EXPECT_EQ(easter, COleDateTime(c.year, c.month, c.day, 0, 0, 0)) << c.year;
        // COleDateTime numbers the weekdays from Sunday as 1.
        EXPECT_EQ(easter.GetDayOfWeek(), 1) << c.year;
    }
}

TEST(CFeiertag, FirstAdvent)
{
    for (const FeastCase& c : kFirstAdvents)
    {
        const COleDateTime advent = CFeiertag(c.year).GetFirstAdvent();
        EXPECT_EQ(advent, COleDateTime(c.year, c.month, c.day, 0, 0, 0)) << c.year;
        EXPECT_EQ(advent.GetDayOfWeek(), 1) << c.year;
    }
}

TEST(CFeiertag, AYearNoDateHoldsGivesInvalidDates)
{
    // COleDateTime holds the years 100 to 9999, so 10000 and 99 lie just outside on either side.
    for (int year : {10000, 99, -5})
    {
        const CFeiertag feasts(year);
        EXPECT_EQ(feasts.GetEasterSunday().GetStatus(), COleDateTime::invalid) << year;
        EXPECT_EQ(feasts.GetFirstAdvent().GetStatus(), COleDateTime::invalid) << year;
    }
}

TEST(CFeiertag, TheYearCanBeChanged)
{
    CFeiertag feasts(2024);
    EXPECT_EQ(feasts.GetYear(), 2024);
    feasts.SetYear(2025);
    EXPECT_EQ(feasts.GetYear(), 2025);
    EXPECT_EQ(feasts.GetEasterSunday(), COleDateTime(2025, 4, 20, 0, 0, 0));
}
