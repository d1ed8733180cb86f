/*
 * Checks COleDateTime, a moment held as a double day number counted from 1899-12-30 with a status
 * beside it. Before day 0 the stored number does not run in step with time: -1.25 is 06:00 on
 * 1899-12-29 and -1.75 is 18:00 on that same day. Arithmetic and ordering therefore have to use a
 * continuous reading, whole day plus time of day, and sums go back into the stored form. DateTable
 * drives the conversion both ways, while WithStatus and ExpectNoParts cover invalid and null
 * dates. Local time depends on the TZ variable, which the fixture near the end sets and restores.
 */
#include "platform/OleDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace
{
constexpr double Second = 1.0 / 86400.0;

struct DateRow
{
    int year, month, day, hour, minute, second;
    // ExpectParts ignores this field, so rows that serve just as expected parts put 0 here.
    double dt;
};

// Day numbers of the automation date; before day 0 the time of day is added to the
// backwards-counted whole days.
const DateRow DateTable[] = {
    {1899, 12, 30, 0, 0, 0, 0.0},
    {1899, 12, 30, 18, 0, 0, 0.75},
    {1899, 12, 31, 0, 0, 0, 1.0},
    {1899, 12, 29, 0, 0, 0, -1.0},
    {1899, 12, 29, 12, 0, 0, -1.5},
    {1899, 12, 28, 6, 0, 0, -2.25},
    {1800, 1, 1, 6, 0, 0, -36522.25},
    {1900, 2, 28, 0, 0, 0, 60.0},
    {1900, 3, 1, 0, 0, 0, 61.0},
    {1999, 1, 22, 0, 0, 0, 36182.0},
    {1999, 1, 22, 14, 5, 9, 36182.0 + 50709 * Second},
    {2000, 2, 29, 0, 0, 0, 36585.0},
    {2000, 3, 1, 0, 0, 0, 36586.0},
    {2024, 2, 29, 12, 0, 0, 45351.5},
    {100, 1, 1, 0, 0, 0, -657434.0},
    {100, 1, 1, 12, 0, 0, -657434.5},
    {9999, 12, 31, 0, 0, 0, 2958465.0},
    {9999, 12, 31, 23, 59, 59, 2958465.0 + 86399 * Second},
};

void ExpectParts(const COleDateTime& date, const DateRow& row)
{
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(date.GetYear(), row.year);
    EXPECT_EQ(date.GetMonth(), row.month);
    EXPECT_EQ(date.GetDay(), row.day);
    EXPECT_EQ(date.GetHour(), row.hour);
    EXPECT_EQ(date.GetMinute(), row.minute);
    EXPECT_EQ(date.GetSecond(), row.second);
}

// A part that cannot be given reads as -1, which no real part can be.
void ExpectNoParts(const COleDateTime& date)
{
    EXPECT_EQ(date.GetYear(), -1);
    EXPECT_EQ(date.GetMonth(), -1);
    EXPECT_EQ(date.GetDay(), -1);
    EXPECT_EQ(date.GetHour(), -1);
    EXPECT_EQ(date.GetMinute(), -1);
    EXPECT_EQ(date.GetSecond(), -1);
    EXPECT_EQ(date.GetDayOfWeek(), -1);
    EXPECT_EQ(date.GetDayOfYear(), -1);
}

// The number underneath is a proper day, 36182, so a getter or operator that overlooked the status
// would be noticed.
COleDateTime WithStatus(COleDateTime::DateTimeStatus status)
{
    COleDateTime date(1999, 1, 22, 0, 0, 0);
    date.SetStatus(status);
    return date;
}
} // namespace

TEST(COleDateTime, PartsGiveTheDayNumber)
{
    for (const auto& row : DateTable)
    {
        SCOPED_TRACE(testing::Message() << row.year << "-" << row.month << "-" << row.day << " " << row.hour
                                        << ":" << row.minute << ":" << row.second);
        const COleDateTime date(row.year, row.month, row.day, row.hour, row.minute, row.second);
        EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
        // The tolerance of 1e-9 days is under 0.1 ms and absorbs the error of turning seconds into
        // day fractions. 14:05:09 is 50709 s, so that row expects 36182 + 50709 / 86400.
        EXPECT_NEAR(date.m_dt, row.dt, 1e-9);
    }
}

TEST(COleDateTime, DayNumberGivesTheParts)
{
    for (const auto& row : DateTable)
    {
        SCOPED_TRACE(testing::Message() << "day number " << row.dt);
        // For -2.25 the whole part -2 gives 1899-12-28, and the size of the fraction, 0.25, gives
        // 06:00.
        ExpectParts(COleDateTime(row.dt), row);
    }
}

// Rounding has to follow time, not the stored number. 23:59:59.7 on 1899-12-29 is stored as about
// -1.9999965; rounding that number itself would give -2, midnight of 1899-12-28, instead of day 0.
TEST(COleDateTime, PartsRoundToTheNearestSecond)
{
    // 14:05:09.6 on 1999-01-22
    ExpectParts(COleDateTime(36182.0 + 50709.6 * Second), {1999, 1, 22, 14, 5, 10, 0});
    // 23:59:59.7 on 1899-12-29, stored as day -1 plus the time: the next day begins.
    ExpectParts(COleDateTime(-1.0 - 86399.7 * Second), {1899, 12, 30, 0, 0, 0, 0});
    // 23:59:59.4 on 1899-12-29 stays on its day.
    ExpectParts(COleDateTime(-1.0 - 86399.4 * Second), {1899, 12, 29, 23, 59, 59, 0});
    // The last second of the range does not round into the year 10000.
    ExpectParts(COleDateTime(2958465.0 + 86399.8 * Second), {9999, 12, 31, 23, 59, 59, 0});
}

TEST(COleDateTime, ImpossiblePartsGiveAnInvalidDate)
{
    // Parts are not carried over into the next unit: 2023-02-30 is refused, not read as 2 March.
    // 1900 is no leap year, being divisible by 100 but not by 400, and years run from 100 to 9999.
    // The row of -1s is what the getters of a date that is not valid return, so passing those on
    // gives an invalid date again.
    const int table[][6] = {
        {1900, 2, 29, 0, 0, 0}, {2023, 2, 29, 0, 0, 0}, {2023, 2, 30, 0, 0, 0}, {2023, 4, 31, 0, 0, 0},
        {2023, 13, 1, 0, 0, 0}, {2023, 0, 1, 0, 0, 0},  {2023, 1, 0, 0, 0, 0},  {2023, 1, 32, 0, 0, 0},
        {99, 12, 31, 0, 0, 0},  {10000, 1, 1, 0, 0, 0}, {-1, -1, -1, 0, 0, 0},  {2023, 1, 1, 24, 0, 0},
        {2023, 1, 1, 0, 60, 0}, {2023, 1, 1, 0, 0, 60}, {2023, 1, 1, -1, 0, 0}, {2023, 1, 1, 0, 0, -1},
    };
    for (const auto& p : table)
    {
        SCOPED_TRACE(testing::Message()
                     << p[0] << "-" << p[1] << "-" << p[2] << " " << p[3] << ":" << p[4] << ":" << p[5]);
        const COleDateTime date(p[0], p[1], p[2], p[3], p[4], p[5]);
        EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(date.m_dt, 0.0);
        ExpectNoParts(date);
    }
}

TEST(COleDateTime, DayNumbersOutsideTheRangeAreInvalid)
{
    // The first two values are the midnights just outside the range, 99-12-31 and 10000-01-01. NaN
    // compares false with any bound, so a test that merely asks whether the number is too small or
    // too large would let it through.
    const double table[] = {-657435.0, 2958466.0, 1e300, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
    for (const double dt : table)
    {
        SCOPED_TRACE(testing::Message() << "day number " << dt);
        const COleDateTime date(dt);
        EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
        ExpectNoParts(date);
    }
    // The first and last moments that still count.
    EXPECT_EQ(COleDateTime(-657434.999).GetStatus(), COleDateTime::valid);
    // The limits take in the time of day on the outermost days: 0.999 of a day is about 23:58:33,
    // so -657434.999 still lies on 100-01-01 although it is smaller than -657434.
    EXPECT_EQ(COleDateTime(2958465.999).GetStatus(), COleDateTime::valid);
}

TEST(COleDateTime, DayOfWeekAndDayOfYear)
{
    struct Row
    {
        int year, month, day, hour, dayOfWeek, dayOfYear;
    };
    // Weekdays run from 1 for Sunday to 7 for Saturday. Day 0 is a Saturday, so the day number
    // modulo 7 gives the weekday, with 0 standing for 7: 36182 leaves 6, a Friday. Days of the
    // year start at 1: 2000-03-01 is 31 + 29 + 1 = 61.
    const Row table[] = {
        {1899, 12, 30, 0, 7, 364},  // Saturday, day 0
        {1899, 12, 31, 0, 1, 365},  // Sunday
        {1899, 12, 29, 12, 6, 363}, // Friday, before day 0 with a time
        {1900, 3, 1, 0, 5, 60},     // 1900 has no 02-29
        {1999, 1, 22, 0, 6, 22},    // Friday
        {2000, 3, 1, 0, 4, 61},     // leap year
        {2022, 1, 1, 0, 7, 1},      // Saturday
        {2023, 12, 24, 23, 1, 358}, // Sunday
        {2024, 12, 31, 0, 3, 366},  // Tuesday, last day of a leap year
        {2023, 12, 31, 0, 1, 365},  {100, 1, 1, 0, 6, 1}, {9999, 12, 31, 0, 6, 365},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(testing::Message() << row.year << "-" << row.month << "-" << row.day);
        const COleDateTime date(row.year, row.month, row.day, row.hour, 0, 0);
        EXPECT_EQ(date.GetDayOfWeek(), row.dayOfWeek);
        EXPECT_EQ(date.GetDayOfYear(), row.dayOfYear);
    }
}

TEST(COleDateTime, SettersAnswerWhetherTheDateIsValid)
{
    COleDateTime date;
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(date.m_dt, 0.0);

    // The setters return 0 for a valid result and 1 for an invalid one. SetTime puts the time on
    // day 0: 13:30 is 13.5 / 24 = 0.5625.
    EXPECT_EQ(date.SetTime(13, 30, 0), 0);
    EXPECT_DOUBLE_EQ(date.m_dt, 0.5625);
    ExpectParts(date, {1899, 12, 30, 13, 30, 0, 0});

    // SetDate drops the 13:30 set before and leaves midnight, so a date with a time needs
    // SetDateTime.
    EXPECT_EQ(date.SetDate(2023, 5, 5), 0);
    ExpectParts(date, {2023, 5, 5, 0, 0, 0, 0});

    EXPECT_EQ(date.SetDateTime(2023, 5, 5, 17, 30, 15), 0);
    ExpectParts(date, {2023, 5, 5, 17, 30, 15, 0});

    EXPECT_EQ(date.SetDate(2023, 2, 30), 1);
    EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(date.SetTime(25, 0, 0), 1);
    EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
    // An earlier failure does not stick: good parts make the date valid again.
    EXPECT_EQ(date.SetDate(1999, 1, 22), 0);
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
}

TEST(COleDateTime, SpanArithmeticRunsContinuouslyAcrossDayZero)
{
    struct Row
    {
        DATE start;
        double days;
        DATE expected;
    };
    // The stored number is read as whole day plus time, moved, and split again. For 0.25 - 0.5 the
    // result is -0.25, which is day -1 plus 0.75 of a day and so is stored as -1.75. In the other
    // direction -1.75 reads as -1 + 0.75 = -0.25, and adding 0.25 reaches day 0.
    const Row table[] = {
        {-1.5, 1.0, 0.5},     // 1899-12-29 12:00 + 1 day = 1899-12-30 12:00
        {0.25, -0.5, -1.75},  // 1899-12-30 06:00 - 12 h = 1899-12-29 18:00
        {-1.75, 0.25, 0.0},   // 1899-12-29 18:00 + 6 h = day 0
        {2.0, -2.5, -1.5},    // 1900-01-01 - 2.5 days = 1899-12-29 12:00
        {2.0, -3.5, -2.5},    // 1900-01-01 - 3.5 days = 1899-12-28 12:00
        {-2.25, 2.5, 0.75},   // 1899-12-28 06:00 + 2.5 days = 1899-12-30 18:00
        {-1.25, -1.0, -2.25}, // 1899-12-29 06:00 - 1 day = 1899-12-28 06:00
        {36182.0, 366.25, 36548.25},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(testing::Message() << row.start << " + " << row.days);
        const COleDateTime start(row.start);
        const COleDateTime sum = start + COleDateTimeSpan(row.days);
        EXPECT_EQ(sum.GetStatus(), COleDateTime::valid);
        EXPECT_NEAR(sum.m_dt, row.expected, 1e-9);
        // Taking away the negated span must land on the same moment as adding the span.
        const COleDateTime difference = start - COleDateTimeSpan(-row.days);
        EXPECT_NEAR(difference.m_dt, row.expected, 1e-9);

        COleDateTime moved = start;
        moved += COleDateTimeSpan(row.days);
        EXPECT_NEAR(moved.m_dt, row.expected, 1e-9);
        moved -= COleDateTimeSpan(row.days);
        EXPECT_NEAR(moved.m_dt, row.start, 1e-9);

        // The difference of two dates has to undo the sum. In the second row -1.75 reads as -0.25,
        // and -0.25 - 0.25 gives back -0.5; subtracting the stored numbers would give -2.
        const COleDateTimeSpan back = sum - start;
        EXPECT_EQ(back.GetStatus(), COleDateTimeSpan::valid);
        EXPECT_NEAR(back.m_span, row.days, 1e-9);
    }
}

TEST(COleDateTime, DifferenceOfDatesBeforeDayZero)
{
    const COleDateTime morning(1899, 12, 29, 6, 0, 0);
    const COleDateTime evening(1899, 12, 29, 18, 0, 0);
    // The stored numbers are -1.75 and -1.25, whose plain difference has the wrong sign. Read
    // continuously they are -0.25 and -0.75, half a day apart.
    EXPECT_NEAR((evening - morning).m_span, 0.5, 1e-9);

    // 1900-01-01 is day 2 and noon on 1899-12-29 reads as -0.5, which makes 2.5 days.
    const COleDateTimeSpan span = COleDateTime(1900, 1, 1, 0, 0, 0) - COleDateTime(1899, 12, 29, 12, 0, 0);
    EXPECT_EQ(span.GetDays(), 2);
    EXPECT_EQ(span.GetHours(), 12);
    const COleDateTimeSpan back = COleDateTime(1899, 12, 29, 12, 0, 0) - COleDateTime(1900, 1, 1, 0, 0, 0);
    EXPECT_EQ(back.GetDays(), -2);
    EXPECT_EQ(back.GetHours(), -12);
}

TEST(COleDateTime, ArithmeticLeavingTheRangeGivesAnInvalidDate)
{
    const COleDateTime last(9999, 12, 31, 12, 0, 0);
    EXPECT_EQ((last + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
    const COleDateTime first(100, 1, 1, 12, 0, 0);
    EXPECT_EQ((first - COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
    // Half a day back from noon is midnight of 100-01-01, the earliest moment in the range.
    EXPECT_EQ((first - COleDateTimeSpan(0.5)).GetStatus(), COleDateTime::valid);
}

TEST(COleDateTime, StatusTravelsThroughArithmetic)
{
    struct Row
    {
        COleDateTime::DateTimeStatus date;
        COleDateTimeSpan::DateTimeSpanStatus span;
        COleDateTime::DateTimeStatus result;
    };
    // Null outranks invalid on either side, and invalid outranks valid.
    const Row table[] = {
        {COleDateTime::valid, COleDateTimeSpan::valid, COleDateTime::valid},
        {COleDateTime::invalid, COleDateTimeSpan::valid, COleDateTime::invalid},
        {COleDateTime::null, COleDateTimeSpan::valid, COleDateTime::null},
        {COleDateTime::valid, COleDateTimeSpan::invalid, COleDateTime::invalid},
        {COleDateTime::valid, COleDateTimeSpan::null, COleDateTime::null},
        {COleDateTime::invalid, COleDateTimeSpan::null, COleDateTime::null},
        {COleDateTime::null, COleDateTimeSpan::invalid, COleDateTime::null},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(testing::Message() << "date status " << row.date << ", span status " << row.span);
        const COleDateTime date = WithStatus(row.date);
        COleDateTimeSpan span(1.0);
        span.SetStatus(row.span);

        // The compound operators change their left side, so they get copies and date stays usable
        // for the next row.
        const COleDateTime results[] = {date + span, date - span, COleDateTime(date) += span,
                                        COleDateTime(date) -= span};
        for (const auto& result : results)
        {
            EXPECT_EQ(result.GetStatus(), row.result);
            if (row.result != COleDateTime::valid)
            {
                ExpectNoParts(result);
                EXPECT_EQ(result.Format(L"%d.%m.%Y").str(),
                          row.result == COleDateTime::null ? L"" : L"Invalid DateTime");
            }
        }
    }
}

TEST(COleDateTime, DifferenceCarriesTheStatus)
{
    struct Row
    {
        COleDateTime::DateTimeStatus first, second;
        COleDateTimeSpan::DateTimeSpanStatus result;
    };
    const Row table[] = {
        {COleDateTime::valid, COleDateTime::valid, COleDateTimeSpan::valid},
        {COleDateTime::invalid, COleDateTime::valid, COleDateTimeSpan::invalid},
        {COleDateTime::valid, COleDateTime::invalid, COleDateTimeSpan::invalid},
        {COleDateTime::null, COleDateTime::valid, COleDateTimeSpan::null},
        {COleDateTime::valid, COleDateTime::null, COleDateTimeSpan::null},
        {COleDateTime::invalid, COleDateTime::null, COleDateTimeSpan::null},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(testing::Message() << "statuses " << row.first << " and " << row.second);
        const COleDateTimeSpan span = WithStatus(row.first) - WithStatus(row.second);
        EXPECT_EQ(span.GetStatus(), row.result);
        if (row.result != COleDateTimeSpan::valid)
        {
            // Unlike the parts of a date, the days of a span that is not valid read as 0; -1 would
            // be a real length.
            EXPECT_EQ(span.GetDays(), 0);
        }
    }
}

TEST(COleDateTime, ComparisonsUseTheContinuousReading)
{
    struct Row
    {
        COleDateTime a, b;
        // Both may be true at once: ordering notices a difference of 0.4 s, while equality ignores
        // it and starts to fail somewhere before 0.6 s. Code that takes a < b to mean a != b would
        // go wrong on such pairs.
        bool less, equal;
    };
    const Row table[] = {
        // Stored as -1.75 and -1.25: the evening is later, though its stored number is smaller.
        {COleDateTime(1899, 12, 29, 6, 0, 0), COleDateTime(1899, 12, 29, 18, 0, 0), true, false},
        {COleDateTime(1899, 12, 29, 23, 0, 0), COleDateTime(1899, 12, 30, 1, 0, 0), true, false},
        {COleDateTime(1899, 12, 28, 23, 0, 0), COleDateTime(1899, 12, 29, 1, 0, 0), true, false},
        {COleDateTime(1999, 1, 22, 0, 0, 0), COleDateTime(1999, 1, 22, 0, 0, 1), true, false},
        {COleDateTime(36182.0), COleDateTime(36182.0 + 0.4 * Second), true, true},
        {COleDateTime(36182.0), COleDateTime(36182.0 + 0.6 * Second), true, false},
        {COleDateTime(-1.5), COleDateTime(-1.5 - 0.4 * Second), true, true},
        {COleDateTime(2015, 1, 1, 0, 0, 0), COleDateTime(2015, 1, 1, 0, 0, 0), false, true},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(testing::Message() << row.a.m_dt << " against " << row.b.m_dt);
        EXPECT_EQ(row.a < row.b, row.less);
        EXPECT_EQ(row.b > row.a, row.less);
        EXPECT_EQ(row.a == row.b, row.equal);
        EXPECT_EQ(row.a != row.b, !row.equal);
        // In this table a is never later than b, so the reverse order is false even for equal
        // rows.
        EXPECT_FALSE(row.b < row.a);
        EXPECT_TRUE(row.a <= row.b);
        EXPECT_TRUE(row.b >= row.a);
    }
}

TEST(COleDateTime, ComparisonsOfDatesThatAreNotValid)
{
    const COleDateTime valid(1999, 1, 22, 0, 0, 0);
    const COleDateTime invalid = WithStatus(COleDateTime::invalid);
    const COleDateTime null = WithStatus(COleDateTime::null);

    EXPECT_FALSE(invalid == invalid);
    EXPECT_TRUE(null == null);
    EXPECT_FALSE(valid == invalid);
    EXPECT_FALSE(null == invalid);
    EXPECT_TRUE(valid != null);

    // These share the day number of valid, so operators that compared numbers without looking at
    // the status would answer true for <= and >=. Null <= null is false as well, although null ==
    // null is true.
    const COleDateTime notValid[] = {invalid, null};
    for (const auto& other : notValid)
    {
        EXPECT_FALSE(valid < other);
        EXPECT_FALSE(other < valid);
        EXPECT_FALSE(valid > other);
        EXPECT_FALSE(other > valid);
        EXPECT_FALSE(valid <= other);
        EXPECT_FALSE(other <= valid);
        EXPECT_FALSE(valid >= other);
        EXPECT_FALSE(other >= valid);
        EXPECT_FALSE(other <= other);
    }
}

TEST(COleDateTime, FormatWithStrftimeForms)
{
    struct Row
    {
        COleDateTime date;
        const wchar_t* pattern;
        const wchar_t* expected;
    };
    const COleDateTime friday(1999, 1, 22, 14, 5, 9);
    // The weekday of %w counts from Sunday as 0, so Friday is 5 here but 6 from GetDayOfWeek.
    // Letters without a percent sign are copied, as the "am" in the row with %% shows. The English
    // names depend on the locale in force.
    const Row table[] = {
        {friday, L"%d.%m.%Y", L"22.01.1999"},
        {friday, L"%H:%M", L"14:05"},
        {friday, L"%H:%M:%S", L"14:05:09"},
        {friday, L"%d.%m.%Y %H:%M", L"22.01.1999 14:05"},
        {friday, L"%Y-%m-%d", L"1999-01-22"},
        {friday, L"%y", L"99"},
        {friday, L"%A", L"Friday"},
        {friday, L"%a", L"Fri"},
        {friday, L"%B", L"January"},
        {friday, L"%b", L"Jan"},
        {friday, L"%j", L"022"},
        {friday, L"%w", L"5"},
        {friday, L"%I %p", L"02 PM"},
        {friday, L"100%% am %d.", L"100% am 22."},
        {friday, L"", L""},
        {COleDateTime(-1.5), L"%d.%m.%Y %H:%M", L"29.12.1899 12:00"},
        {COleDateTime(1900, 3, 1, 0, 0, 0), L"%A %j", L"Thursday 060"},
        {COleDateTime(2024, 12, 31, 23, 59, 59), L"%j %H:%M:%S", L"366 23:59:59"},
        {COleDateTime(9999, 12, 31, 0, 0, 0), L"%d.%m.%Y", L"31.12.9999"},
        {COleDateTime(), L"%d.%m.%Y %H:%M:%S", L"30.12.1899 00:00:00"},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(testing::Message() << "pattern " << testing::PrintToString(std::wstring(row.pattern)));
        EXPECT_EQ(row.date.Format(row.pattern).str(), row.expected);
    }
}

TEST(COleDateTime, FormatOfDatesThatAreNotValid)
{
    EXPECT_EQ(WithStatus(COleDateTime::null).Format(L"%d.%m.%Y").str(), L"");
    EXPECT_EQ(WithStatus(COleDateTime::invalid).Format(L"%d.%m.%Y").str(), L"Invalid DateTime");
    EXPECT_EQ(COleDateTime(2023, 2, 30, 0, 0, 0).Format(L"%H:%M:%S").str(), L"Invalid DateTime");
    // A valid status over a day number outside the range still formats as no date.
    COleDateTime broken;
    // Writing the field leaves the status valid, so Format and GetYear have to check the number
    // themselves instead of relying on the status.
    broken.m_dt = 1e12;
    EXPECT_EQ(broken.Format(L"%d.%m.%Y").str(), L"Invalid DateTime");
    EXPECT_EQ(broken.GetYear(), -1);
}

TEST(COleDateTime, CurrentTimeIsTheLocalTimeOfNow)
{
    const std::time_t before = std::time(nullptr);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(now.GetStatus(), COleDateTime::valid);
    // The clock may tick during the call, so now is held between two readings instead of being
    // compared with one. This needs now to be free of fractions of a second: at 10:00:00.7 the
    // upper reading would still be 10:00:00.
    EXPECT_TRUE(COleDateTime(before) <= now && now <= COleDateTime(after));
}

// Gives its tests a fixed local time whatever the machine is set to. TZ belongs to the whole
// process, so the former state has to come back afterwards or later tests would run in this zone.
class COleDateTimeInTimeZone : public testing::Test
{
protected:
    void SetUp() override
    {
        const char* old = std::getenv("TZ");
        // Kept apart from the text because a variable set to an empty text is not the same as one
        // that is unset.
        m_hadZone = old != nullptr;
        // The text is copied before setenv runs, since that call may invalidate the pointer from
        // getenv.
        if (m_hadZone)
            m_oldZone = old;
        // Central European time written as a rule, so no zone database is needed.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library take up the changed variable; not every conversion function rereads
        // it by itself.
        tzset();
    }
    void TearDown() override
    {
        if (m_hadZone)
            setenv("TZ", m_oldZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_hadZone = false;
    std::string m_oldZone;
};

TEST_F(COleDateTimeInTimeZone, TimeValuesGiveLocalTime)
{
    struct Row
    {
        std::time_t time;
        DateRow local;
    };
    // 916963200 s are 10613 days after 1970-01-01, which is day 25569, and that makes day 36182;
    // the zone then adds one hour in winter and two in summer. The last row checks a time before
    // 1970, where the count of seconds is negative.
    const Row table[] = {
        {0, {1970, 1, 1, 1, 0, 0, 0}},
        {916963200, {1999, 1, 22, 1, 0, 0, 0}},    // 1999-01-22 00:00 UTC, winter time
        {1688169600, {2023, 7, 1, 2, 0, 0, 0}},    // 2023-07-01 00:00 UTC, summer time
        {-2209161600, {1899, 12, 30, 1, 0, 0, 0}}, // day 0 in UTC
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(testing::Message() << "time " << row.time);
        // The type of the argument matters: a time_t is read as seconds since 1970, whereas a
        // double would be taken as a day number.
        ExpectParts(COleDateTime(row.time), row.local);
    }
}
