/*
 * Checks the arithmetic of a date range: its days and months, its intersection with another range,
 * and its text in each locale. Both ends belong to the range, so a range from a day to the same
 * day counts one. Ranges that are reversed, lack a valid end or share no day are not errors but
 * count zero, and an empty intersection has two invalid ends. The case tables are shared with the
 * self-tests, whose check functions are run here as well.
 */
#include "foundation/system/dates/DateRange.h"
#include "foundation/system/dates/DateRangeCases.h"
#include "foundation/system/dates/DateRangeSelfTests.h"
#include "foundation/text/numbers/LocaleFacts.h"

#include "DatePrinter.h"

#include <gtest/gtest.h>

namespace
{
// Midnight at both ends keeps times of day out of the counts; tests that are about times build
// their dates themselves.
COleDateTime Day(int year, int month, int day)
{
    return COleDateTime(year, month, day, 0, 0, 0);
}

// SetStatus marks the date without giving it a day number of its own.
COleDateTime Invalid()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}

// An empty range must look the same however it arose, so the numbers behind the invalid ends are
// checked too, not just the counts.
void ExpectEmpty(const CDateRange& range)
{
    EXPECT_EQ(range.GetStart().GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(range.GetStart().m_dt, 0.0);
    EXPECT_EQ(range.GetEnd().GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(range.GetEnd().m_dt, 0.0);
    EXPECT_EQ(range.GetDayCount(), 0);
    EXPECT_EQ(range.GetMonthCount(), 0);
}
} // namespace

TEST(CDateRange, TheSelfTestCounts)
{
    for (auto cases :
         {DateRageCommonCases(), DateRangeCommonMonthCases(), DateRangeDaysCases(), DateRangeMonthCases()})
        for (const RangeCountCase& c : cases)
        {
            // A new test object and a span of one case keep the cases apart: a failure shows the
            // error text of that case, and the later cases still run.
            CTest_DateRangeDays test;
            EXPECT_TRUE(CheckRangeCountCases(test, std::span(&c, 1))) << ToUTF8(test.GetErrorText());
        }
}

TEST(CDateRange, TheDefaultRangeIsEmpty)
{
    ExpectEmpty(CDateRange());
}

TEST(CDateRange, RangesWithoutCommonDaysHaveAnEmptyIntersection)
{
    const CDateRange january(Day(2022, 1, 1), Day(2022, 1, 31));
    const CDateRange march(Day(2022, 3, 1), Day(2022, 3, 31));
    ExpectEmpty(january.GetCommonRange(march));
    EXPECT_EQ(january.GetCommonDays(march), 0);
    EXPECT_EQ(march.GetCommonMonths(january), 0);
    // One invalid end is enough to make the intersection empty, although the start lies inside
    // January.
    ExpectEmpty(january.GetCommonRange(CDateRange(Day(2022, 1, 10), Invalid())));
}

TEST(CDateRange, TheIntersectionTakesTheLaterStartAndTheEarlierEnd)
{
    const CDateRange first(Day(2022, 1, 10), Day(2022, 5, 20));
    const CDateRange second(Day(2022, 3, 5), Day(2022, 12, 1));
    // Intersecting must not depend on which range is asked, so both directions have to give 5
    // March to 20 May.
    for (const CDateRange& common : {first.GetCommonRange(second), second.GetCommonRange(first)})
    {
        EXPECT_EQ(common.GetStart(), Day(2022, 3, 5));
        EXPECT_EQ(common.GetEnd(), Day(2022, 5, 20));
    }
    // March, April and May are each touched, so the count is 3 although March and May are only
    // partly covered.
    EXPECT_EQ(first.GetCommonMonths(second), 3);
}

TEST(CDateRange, MonthsTouchedByTheRange)
{
    // Months are counted by being touched, not by length: 15 January to 10 February is less than a
    // month long but counts 2. The reversed range below counts 0, not a negative number.
    EXPECT_EQ(CDateRange(Day(2015, 1, 15), Day(2015, 2, 10)).GetMonthCount(), 2);
    EXPECT_EQ(CDateRange(Day(2015, 1, 15), Day(2015, 1, 15)).GetMonthCount(), 1);
    EXPECT_EQ(CDateRange(Day(2015, 2, 10), Day(2015, 1, 15)).GetMonthCount(), 0);
    // The end's time of day does not cut off its last month.
    EXPECT_EQ(CDateRange(COleDateTime(2015, 1, 15, 18, 0, 0), Day(2015, 3, 1)).GetMonthCount(), 3);
}

// No month follows 9999-12, so the count has to stop at that month.
TEST(CDateRange, ARangeEndingOnTheLastDayADateHoldsCountsItsMonths)
{
    EXPECT_EQ(CDateRange(Day(9999, 1, 1), Day(9999, 12, 31)).GetMonthCount(), 12);
    EXPECT_EQ(CDateRange(Day(9999, 12, 31), COleDateTime(9999, 12, 31, 23, 59, 59)).GetMonthCount(), 1);
}

TEST(CDateRange, TimesOfDayCountOnlyThroughTheRounding)
{
    // From noon to the next midnight is half a day and touches two dates, yet counts 1. The nearly
    // full day below it also counts 1.
    EXPECT_EQ(CDateRange(COleDateTime(2015, 1, 1, 12, 0, 0), Day(2015, 1, 2)).GetDayCount(), 1);
    EXPECT_EQ(CDateRange(Day(2015, 1, 1), COleDateTime(2015, 1, 1, 23, 59, 59)).GetDayCount(), 1);
}

TEST(CDateRange, TextsInEachLocale)
{
    for (const wchar_t* locale : {L"de-DE", L"en-GB", L"en-US"})
    {
        ScopedLocaleOverride override(locale);
        for (const RangeTextCase& c : DatumsreiheCases())
        {
            const CString text = CDateRange(DateOfCase(c.start), DateOfCase(c.end)).ToString();
            // Picks the column of accepted texts: 0 German, 1 British, 2 for whatever else. A
            // locale added to the loop would be compared with the American texts unless it gets
            // its own index.
            const int form = CString(locale) == L"de-DE" ? 0 : CString(locale) == L"en-GB" ? 1 : 2;
            EXPECT_EQ(text, CString(c.accepted[form])) << locale;
        }
    }
}

TEST(CDateRange, CopiesAndItsRunTimeClass)
{
    const CDateRange range(Day(2022, 1, 1), Day(2022, 3, 31));
    const CDateRange copy(range);
    EXPECT_EQ(copy.GetStart(), Day(2022, 1, 1));
    EXPECT_EQ(copy.GetEnd(), Day(2022, 3, 31));
    EXPECT_STREQ(copy.GetRuntimeClass()->m_lpszClassName, "CDateRange");
    EXPECT_TRUE(copy.IsKindOf(RUNTIME_CLASS(CObject)));
    CDateRange changed;
    changed.SetStart(Day(2022, 2, 1));
    changed.SetEnd(Day(2022, 2, 28));
    // 1 to 28 February counts both ends, hence 28 and not the difference of 27.
    EXPECT_EQ(changed.GetDayCount(), 28);
}
