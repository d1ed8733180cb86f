/*
 * Checks COleDateTimeSpan, a signed length of time held as a double in days with a status of
 * valid, invalid or null beside it. The tests build spans from a number or from parts, read them
 * back as whole units, and add, subtract and compare them. Second, the 86400th part of a day,
 * places values just to either side of the half-second point where rounding turns.
 */
#include "platform/OleDateTimeSpan.h"

#include <gtest/gtest.h>

namespace
{
constexpr double Second = 1.0 / 86400.0;

// The value is a plain 1.0 under whichever status is asked for, so differences in the results come
// from the status alone.
COleDateTimeSpan WithStatus(COleDateTimeSpan::DateTimeSpanStatus status)
{
    COleDateTimeSpan span(1.0);
    span.SetStatus(status);
    return span;
}
} // namespace

TEST(COleDateTimeSpan, WholeUnitsRoundByHalfASecond)
{
    struct Row
    {
        double span;
        LONG days, hours, minutes, seconds;
        double totalHours, totalMinutes, totalSeconds;
    };
    // A span is rounded to whole seconds first and then split toward zero: one day less 0.4 s is
    // 86399.6 s, which becomes 86400 s or 1 day, while one day less 0.6 s becomes 86399 s or
    // 23:59:59. The totals are whole units too: 1 day 2:03:04 gives 26 hours and 1563 minutes.
    const Row table[] = {
        {2.5, 2, 12, 0, 0, 60, 3600, 216000},
        {-2.5, -2, -12, 0, 0, -60, -3600, -216000},
        {1.0 - 0.4 * Second, 1, 0, 0, 0, 24, 1440, 86400},
        {-1.0 + 0.4 * Second, -1, 0, 0, 0, -24, -1440, -86400},
        {1.0 - 0.6 * Second, 0, 23, 59, 59, 23, 1439, 86399},
        {86399.4 * Second, 0, 23, 59, 59, 23, 1439, 86399},
        {1.0 + (2 * 3600 + 3 * 60 + 4) * Second, 1, 2, 3, 4, 26, 1563, 93784},
        {0.0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(testing::Message() << "span " << row.span);
        const COleDateTimeSpan span(row.span);
        EXPECT_EQ(span.GetStatus(), COleDateTimeSpan::valid);
        EXPECT_EQ(span.GetDays(), row.days);
        EXPECT_EQ(span.GetTotalDays(), row.days);
        EXPECT_EQ(span.GetHours(), row.hours);
        EXPECT_EQ(span.GetMinutes(), row.minutes);
        EXPECT_EQ(span.GetSeconds(), row.seconds);
        EXPECT_EQ(span.GetTotalHours(), row.totalHours);
        EXPECT_EQ(span.GetTotalMinutes(), row.totalMinutes);
        EXPECT_EQ(span.GetTotalSeconds(), row.totalSeconds);
    }
}

TEST(COleDateTimeSpan, BuiltFromParts)
{
    const COleDateTimeSpan span(1, 2, 3, 4);
    EXPECT_NEAR(span.m_span, 1.0 + (2 * 3600 + 3 * 60 + 4) * Second, 1e-12);
    EXPECT_EQ(span.GetSeconds(), 4);

    COleDateTimeSpan other;
    // Parts may exceed their usual range or be negative: 36 hours make 1.5 days.
    other.SetDateTimeSpan(0, 36, 0, 0);
    EXPECT_DOUBLE_EQ(other.m_span, 1.5);
    other.SetDateTimeSpan(-1, 0, -30, 0);
    EXPECT_NEAR(other.m_span, -1.0 - 30 * 60 * Second, 1e-12);
}

TEST(COleDateTimeSpan, SpansLongerThanTheDateRangeAreInvalid)
{
    EXPECT_EQ(COleDateTimeSpan(3615897.0).GetStatus(), COleDateTimeSpan::valid);
    EXPECT_EQ(COleDateTimeSpan(-3615897.0).GetStatus(), COleDateTimeSpan::valid);
    EXPECT_EQ(COleDateTimeSpan(3615898.0).GetStatus(), COleDateTimeSpan::invalid);
    EXPECT_EQ(COleDateTimeSpan(-1e300).GetStatus(), COleDateTimeSpan::invalid);
    // Both operands are valid, so the range has to be checked again on the sum, 3615898.
    EXPECT_EQ((COleDateTimeSpan(3615897.0) + COleDateTimeSpan(1.0)).GetStatus(), COleDateTimeSpan::invalid);
}

TEST(COleDateTimeSpan, Arithmetic)
{
    const COleDateTimeSpan a(1.5), b(-0.25);
    EXPECT_DOUBLE_EQ((a + b).m_span, 1.25);
    EXPECT_DOUBLE_EQ((a - b).m_span, 1.75);
    EXPECT_DOUBLE_EQ((-a).m_span, -1.5);
    COleDateTimeSpan c = a;
    c += b;
    EXPECT_DOUBLE_EQ(c.m_span, 1.25);
    c -= a;
    EXPECT_DOUBLE_EQ(c.m_span, -0.25);
}

TEST(COleDateTimeSpan, StatusTravelsThroughArithmetic)
{
    using S = COleDateTimeSpan;
    struct Row
    {
        S::DateTimeSpanStatus a, b, result;
    };
    // Null outranks invalid, and invalid outranks valid.
    const Row table[] = {
        {S::valid, S::valid, S::valid},     {S::invalid, S::valid, S::invalid},
        {S::valid, S::invalid, S::invalid}, {S::null, S::valid, S::null},
        {S::valid, S::null, S::null},       {S::invalid, S::null, S::null},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(testing::Message() << "statuses " << row.a << " and " << row.b);
        const S a = WithStatus(row.a), b = WithStatus(row.b);
        EXPECT_EQ((a + b).GetStatus(), row.result);
        EXPECT_EQ((a - b).GetStatus(), row.result);
        // The compound operators work on a copy, since a serves all four checks.
        EXPECT_EQ(S(a).operator+=(b).GetStatus(), row.result);
        EXPECT_EQ(S(a).operator-=(b).GetStatus(), row.result);
    }
    EXPECT_EQ((-WithStatus(S::invalid)).GetStatus(), S::invalid);
    EXPECT_EQ((-WithStatus(S::null)).GetStatus(), S::null);
}

TEST(COleDateTimeSpan, Comparisons)
{
    const COleDateTimeSpan one(1.0), two(2.0);
    EXPECT_TRUE(one < two);
    EXPECT_TRUE(two > one);
    EXPECT_TRUE(one <= one);
    EXPECT_TRUE(two >= one);
    EXPECT_FALSE(two < one);
    // Equality tolerates a difference of 0.4 s but not one of 0.6 s.
    EXPECT_TRUE(one == COleDateTimeSpan(1.0 + 0.4 * Second));
    EXPECT_TRUE(one != COleDateTimeSpan(1.0 + 0.6 * Second));

    const COleDateTimeSpan invalid = WithStatus(COleDateTimeSpan::invalid);
    const COleDateTimeSpan null = WithStatus(COleDateTimeSpan::null);
    // An invalid span does not equal even itself, while null equals null. Ordering is false as
    // soon as one side is not valid, so null <= null fails although null == null holds.
    EXPECT_FALSE(invalid == invalid);
    EXPECT_TRUE(null == null);
    EXPECT_FALSE(one == invalid);
    EXPECT_FALSE(one < invalid);
    EXPECT_FALSE(invalid < one);
    EXPECT_FALSE(null <= null);
    EXPECT_FALSE(one >= null);
}
