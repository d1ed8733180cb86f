/*
 * Tests moving dates by months, finding the start of the next month and comparing two dates by
 * age. The month tests check that the time of day survives, that the day is cut to the length of
 * the target month, and that anything outside the range of COleDateTime comes back with the status
 * invalid. Invalid and null inputs are built by two small helpers, because they are states and not
 * date values.
 */
#include "foundation/system/dates/DateArithmetic.h"
#include "foundation/system/dates/DateRangeCases.h"

#include "DatePrinter.h"

#include <gtest/gtest.h>

namespace
{
COleDateTime Invalid()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}

COleDateTime Null()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::null);
    return date;
}
} // namespace

TEST(AddMonths, TheSelfTestCases)
{
    // One table serves both directions; the subtract flag of a case picks the function.
    for (const MonthMoveCase& c : MonatPlusMinusCases())
    {
        const COleDateTime date = DateOfCase(c.date);
        EXPECT_EQ(c.subtract ? SubtractMonths(date, c.months) : AddMonths(date, c.months),
                  DateOfCase(c.expected))
            << c.date.year << "-" << c.date.month << "-" << c.date.day << (c.subtract ? " - " : " + ")
            << c.months;
    }
}

TEST(AddMonths, KeepsTheTimeOfDayAcrossYears)
{
    const COleDateTime date(2023, 1, 15, 10, 30, 0);
    // Going back 13 months from January 2023 crosses two year boundaries and lands in December
    // 2021.
    EXPECT_EQ(AddMonths(date, -13), COleDateTime(2021, 12, 15, 10, 30, 0));
    EXPECT_EQ(AddMonths(date, 25), COleDateTime(2025, 2, 15, 10, 30, 0));
    EXPECT_EQ(AddMonths(date, -1), COleDateTime(2022, 12, 15, 10, 30, 0));
    EXPECT_EQ(AddMonths(date, 11), COleDateTime(2023, 12, 15, 10, 30, 0));
    EXPECT_EQ(AddMonths(date, 0), date);
    EXPECT_EQ(SubtractMonths(date, 13), COleDateTime(2021, 12, 15, 10, 30, 0));
    EXPECT_EQ(SubtractMonths(date, -25), COleDateTime(2025, 2, 15, 10, 30, 0));
    // February 2023 has no 29th, so the day drops to the 28th while the hour stays.
    EXPECT_EQ(SubtractMonths(COleDateTime(2024, 2, 29, 8, 0, 0), 12), COleDateTime(2023, 2, 28, 8, 0, 0));
}

TEST(AddMonths, ResultsNoDateHoldsAreInvalid)
{
    // COleDateTime covers the years 100 to 9999, so one month beyond either end has no valid
    // result.
    EXPECT_EQ(AddMonths(COleDateTime(9999, 12, 1, 0, 0, 0), 1).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(SubtractMonths(COleDateTime(100, 1, 1, 0, 0, 0), 1).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(AddMonths(COleDateTime(2023, 1, 1, 0, 0, 0), 2147483647).GetStatus(), COleDateTime::invalid);
    // The smallest int has no positive counterpart, so subtracting cannot be done by just negating
    // the count as an int.
    EXPECT_EQ(SubtractMonths(COleDateTime(2023, 1, 1, 0, 0, 0), -2147483647 - 1).GetStatus(),
              COleDateTime::invalid);
    EXPECT_EQ(AddMonths(Invalid(), 1).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(SubtractMonths(Null(), 1).GetStatus(), COleDateTime::invalid);
}

TEST(GetFirstOfNextMonth, StartsTheNextMonthAtMidnight)
{
    EXPECT_EQ(GetFirstOfNextMonth(COleDateTime(2022, 12, 15, 18, 0, 0)), COleDateTime(2023, 1, 1, 0, 0, 0));
    EXPECT_EQ(GetFirstOfNextMonth(COleDateTime(2023, 2, 28, 0, 0, 0)), COleDateTime(2023, 3, 1, 0, 0, 0));
    // The next month would start in the year 10000, which no COleDateTime holds.
    EXPECT_EQ(GetFirstOfNextMonth(COleDateTime(9999, 12, 1, 0, 0, 0)).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(GetFirstOfNextMonth(Invalid()).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(GetFirstOfNextMonth(Null()).GetStatus(), COleDateTime::invalid);
}

TEST(IsOlder, TheSelfTestCases)
{
    for (const IsOlderCase& c : DateIsOlderCases())
        EXPECT_EQ(IsOlder(DateOfCase(c.first), DateOfCase(c.second)), c.expected) << c.failureText;
}

TEST(IsOlder, ComparesWithoutTheHalfSecondTolerance)
{
    const COleDateTime date(2015, 1, 1, 0, 0, 0);
    // 1e-7 days are about 0.009 seconds, far below the half second within which == treats two
    // dates as equal.
    const COleDateTime aMomentLater(date.m_dt + 1e-7);
    ASSERT_EQ(date, aMomentLater);
    EXPECT_TRUE(IsOlder(date, aMomentLater));
    EXPECT_FALSE(IsOlder(aMomentLater, date));
    // Null counts as older than a real date, and the reverse question answers false.
    EXPECT_TRUE(IsOlder(Null(), date));
    EXPECT_FALSE(IsOlder(date, Null()));
}
