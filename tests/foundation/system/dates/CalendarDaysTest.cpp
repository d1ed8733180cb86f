/*
 * Tests the week number, the month length and the cutting of a date to midnight. The week tests
 * install a temporary locale, because GetWeekOfYear takes the first weekday and the rule for week
 * 1 from there and not from its arguments. Dates with a status other than valid are tested
 * separately, since each function treats them in its own way.
 */
#include "foundation/system/dates/CalendarDays.h"
#include "foundation/text/numbers/LocaleFacts.h"

#include "DatePrinter.h"

#include <gtest/gtest.h>

namespace
{
struct WeekCase
{
    int firstWeekday; // 0 = Monday … 6 = Sunday
    // 0 makes the week of 1 January week 1, 1 the first full week, 2 the first week with at least
    // four days.
    int firstWeekRule;
    int year;
    int month;
    int day;
    int week;
};

// Days near New Year can belong to a week of the neighbouring year: 1 January 2021 is a Friday and
// still lies in week 53 of 2020.
const WeekCase kWeeks[] = {
    // Monday first, first week of four days: ISO 8601.
    {0, 2, 2021, 1, 1, 53},
    {0, 2, 2021, 1, 4, 1},
    {0, 2, 2024, 12, 31, 1},
    {0, 2, 2020, 12, 28, 53},
    {0, 2, 2026, 1, 1, 1},
    {0, 2, 2026, 12, 31, 53},
    {0, 2, 2023, 1, 1, 52},
    {0, 2, 2023, 6, 15, 24},
    // Sunday first, the week of 1 January is week 1.
    {6, 0, 2022, 1, 1, 1},
    {6, 0, 2022, 1, 2, 2},
    {6, 0, 2022, 12, 31, 53},
    {6, 0, 2023, 12, 31, 1},
    // Monday first, the first full week is week 1.
    {0, 1, 2022, 1, 1, 52},
    {0, 1, 2020, 1, 1, 52},
    {0, 1, 2020, 1, 6, 1},
    {0, 1, 2024, 1, 1, 1},
    // A rule the program does not know.
    {0, 3, 2022, 6, 1, 0},
};

struct MonthLengthCase
{
    int year;
    int month;
    int days;
};

// 2000 is a leap year because 400 divides it, 1900 is not because only 100 does. Months outside 1
// to 12 give 0.
const MonthLengthCase kMonthLengths[] = {
    {2000, 2, 29}, {2024, 2, 29},  {1900, 2, 28}, {2023, 2, 28}, {2023, 4, 30},
    {2023, 1, 31}, {2023, 12, 31}, {2023, 0, 0},  {2023, 13, 0}, {2023, -1, 0},
};
} // namespace

TEST(GetWeekOfYear, CountsWeeksByTheLocaleRules)
{
    for (const WeekCase& c : kWeeks)
    {
        // Starts from the current facts and replaces only the two week settings. The override
        // lasts for one pass of the loop.
        CLocaleFacts facts = GetLocaleFacts();
        facts.firstWeekday = c.firstWeekday;
        facts.firstWeekRule = c.firstWeekRule;
        ScopedLocaleOverride locale(facts);
        // The evening hour shows that the time of day does not affect the week.
        EXPECT_EQ(GetWeekOfYear(COleDateTime(c.year, c.month, c.day, 18, 30, 0)), c.week)
            << "F " << c.firstWeekday << " R " << c.firstWeekRule << " " << c.year << "-" << c.month << "-"
            << c.day;
    }
}

TEST(GetWeekOfYear, ADateThatIsNotValidHasNoWeek)
{
    ScopedLocaleOverride german(L"de-DE");
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(GetWeekOfYear(date), 0);
    date.SetStatus(COleDateTime::null);
    EXPECT_EQ(GetWeekOfYear(date), 0);
}

TEST(GetDaysInMonth, GregorianMonthLengths)
{
    for (const MonthLengthCase& c : kMonthLengths)
        EXPECT_EQ(GetDaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(TruncateToDate, CutsToTheDay)
{
    COleDateTime date(2023, 5, 5, 17, 30, 0);
    TruncateToDate(date);
    EXPECT_EQ(date, COleDateTime(2023, 5, 5, 0, 0, 0));
    EXPECT_EQ(date.GetHour(), 0);
}

TEST(TruncateToDate, AnInvalidDateBecomesTheFirstOf1999)
{
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    TruncateToDate(date);
    EXPECT_EQ(date, COleDateTime(1999, 1, 1, 0, 0, 0));
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
}

// The two unusable states part ways here: invalid is replaced by a real date, null only turns into
// invalid.
TEST(TruncateToDate, ANullDateBecomesInvalid)
{
    COleDateTime date;
    date.SetStatus(COleDateTime::null);
    TruncateToDate(date);
    EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
}
