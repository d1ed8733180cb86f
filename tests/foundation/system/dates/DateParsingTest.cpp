/*
 * Checks the two readers for dates kept as text. ParseDate tries the user's locale first, then
 * falls back to the other known forms, and gives midnight; ParseDateTime keeps the time of day and
 * reads the user's locale alone. Both report failure through the returned date: its status is
 * invalid, and its day number tells a text that is no date from one whose numbers build none.
 */
#include "foundation/system/dates/DateParsing.h"
#include "foundation/text/numbers/LocaleFacts.h"

#include "DatePrinter.h"

#include <gtest/gtest.h>

namespace
{
const COleDateTime kJanuary22(1999, 1, 22, 0, 0, 0);

// The day number carries the reason for the failure: 0 for a text that is no date, -1 for numbers
// out of range.
void ExpectInvalid(const COleDateTime& date, double dayNumber, const wchar_t* text)
{
    EXPECT_EQ(date.GetStatus(), COleDateTime::invalid) << text;
    EXPECT_EQ(date.m_dt, dayNumber) << text;
}
} // namespace

// Stored texts come from machines with other locales: each of the three forms is read
// whatever the user's locale is.
TEST(ParseDate, ReadsTheGermanBritishAmericanAndIsoForms)
{
    for (const wchar_t* locale : {L"de-DE", L"en-US", L"en-GB"})
    {
        ScopedLocaleOverride override(locale);
        // The last text also covers surrounding blanks, a month of one digit and a year of two.
        for (const wchar_t* text : {L"22.01.1999", L"22/01/1999", L"01/22/1999", L"1999-01-22", L" 22.1.99 "})
            EXPECT_EQ(ParseDate(text), kJanuary22) << locale << L" " << text;
    }
}

TEST(ParseDate, TheUserLocaleComesFirst)
{
    const COleDateTime fourthOfMarch(2023, 3, 4, 0, 0, 0);
    const COleDateTime thirdOfApril(2023, 4, 3, 0, 0, 0);
    {
        ScopedLocaleOverride german(L"de-DE");
        // Both readings of this text are real dates, so only the locale can decide between them.
        // 22/01/1999 could not show this, since there is no month 22.
        EXPECT_EQ(ParseDate(L"04/03/2023"), fourthOfMarch);
    }
    {
        ScopedLocaleOverride american(L"en-US");
        EXPECT_EQ(ParseDate(L"04/03/2023"), thirdOfApril);
    }
}

TEST(ParseDate, DropsTheTimeOfDay)
{
    ScopedLocaleOverride german(L"de-DE");
    EXPECT_EQ(ParseDate(L"22.01.1999 14:05:09"), kJanuary22);
}

TEST(ParseDate, YearMonthDayTexts)
{
    ScopedLocaleOverride german(L"de-DE");
    const COleDateTime read = ParseDate(L"2023-01-31");
    EXPECT_EQ(read, COleDateTime(2023, 1, 31, 0, 0, 0));
    EXPECT_EQ(read.GetHour(), 0);
    // Covers a day and a month past their ends, a year of three digits, a zero month, and texts
    // with too few or too many parts.
    for (const wchar_t* text : {L"2023-02-31", L"2023-13-01", L"999-01-01", L"2023-01", L"2023-0-10",
                                L"2023-01-32", L"2023-01-01-01"})
        EXPECT_EQ(ParseDate(text).GetStatus(), COleDateTime::invalid) << text;
}

TEST(ParseDate, FailuresTellNoDateFromNumbersOutOfRange)
{
    ScopedLocaleOverride german(L"de-DE");
    ExpectInvalid(ParseDate(L""), 0.0, L"the empty text");
    ExpectInvalid(ParseDate(L"abc"), 0.0, L"abc");
    ExpectInvalid(ParseDate(L"32.13.2023"), -1.0, L"32.13.2023");
    ExpectInvalid(ParseDate(L"999-01-01"), -1.0, L"999-01-01");
}

TEST(ParseDateTime, ReadsDateAndTimeInTheUserLocaleOnly)
{
    {
        ScopedLocaleOverride german(L"de-DE");
        EXPECT_EQ(ParseDateTime(L"22.01.1999 14:05:09"), COleDateTime(1999, 1, 22, 14, 5, 9));
        EXPECT_EQ(ParseDateTime(L"22.01.1999"), kJanuary22);
        // The 22 falls on the month under German. ParseDate would go on to the American form, but
        // ParseDateTime stops here with -1.
        ExpectInvalid(ParseDateTime(L"01/22/1999 10:00"), -1.0, L"American under German");
        ExpectInvalid(ParseDateTime(L"1999-01-22"), -1.0, L"year first under German");
        ExpectInvalid(ParseDateTime(L"gestern"), 0.0, L"gestern");
    }
    {
        ScopedLocaleOverride american(L"en-US");
        EXPECT_EQ(ParseDateTime(L"1/22/1999 23:59"), COleDateTime(1999, 1, 22, 23, 59, 0));
    }
}
