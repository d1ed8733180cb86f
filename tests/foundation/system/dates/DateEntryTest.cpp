/*
 * Checks how a short typed entry becomes a date: digits alone, a signed offset in days, or a full
 * date. A fake clock holds the present at a known moment, because short digit forms borrow the
 * month or year they leave out from it and offsets count from it. Each test puts a locale in force
 * before it parses, since the order of day and month in the digits follows that locale. Entries
 * that give no date come back with the status invalid.
 */
#include "foundation/system/dates/DateEntry.h"
#include "foundation/text/numbers/LocaleFacts.h"

#include "DatePrinter.h"
#include "../jobs/FakeTime.h"

#include <gtest/gtest.h>

namespace
{
// Now is 2026-06-10 10:30:00.
class DateEntryTest : public testing::Test
{
protected:
    DateEntryTest() { m_clock.SetLocalNow({2026, 6, 10, 10, 30, 0, 0}); }

    // GoogleTest builds a new fixture for each test, so every test starts from the same moment.
    CFakeClock m_clock;
};

struct EntryCase
{
    const wchar_t* text;
    COleDateTime expected;
};

// Tests the day number besides the status, because an invalid date still carries a number and here
// it has to be 0.
void ExpectInvalidWithDayZero(const COleDateTime& date, const wchar_t* text)
{
    EXPECT_EQ(date.GetStatus(), COleDateTime::invalid) << text;
    EXPECT_EQ(date.m_dt, 0.0) << text;
}
} // namespace

TEST_F(DateEntryTest, GermanEntries)
{
    ScopedLocaleOverride german(L"de-DE");
    // Digit forms give midnight, while offsets keep the time of day: +30 from 10 June 10:30 passes
    // the end of June and gives 10 July 10:30. A sign alone is an offset of zero, and the letter
    // after -10 is ignored.
    const EntryCase cases[] = {
        {L"22.01.1999", COleDateTime(1999, 1, 22, 0, 0, 0)},
        {L"2023-01-31", COleDateTime(2023, 1, 31, 0, 0, 0)},
        {L"15", COleDateTime(2026, 6, 15, 0, 0, 0)},
        {L"1503", COleDateTime(2026, 3, 15, 0, 0, 0)},
        {L"150323", COleDateTime(2023, 3, 15, 0, 0, 0)},
        {L"15032023", COleDateTime(2023, 3, 15, 0, 0, 0)},
        // Six digits count the year from 2000, whatever the two digits are.
        {L"150399", COleDateTime(2099, 3, 15, 0, 0, 0)},
        {L"+5", COleDateTime(2026, 6, 15, 10, 30, 0)},
        {L"+ 5", COleDateTime(2026, 6, 15, 10, 30, 0)},
        {L"+30", COleDateTime(2026, 7, 10, 10, 30, 0)},
        {L"-2", COleDateTime(2026, 6, 8, 10, 30, 0)},
        {L"-10x", COleDateTime(2026, 5, 31, 10, 30, 0)},
        {L"+", COleDateTime(2026, 6, 10, 10, 30, 0)},
        {L"-", COleDateTime(2026, 6, 10, 10, 30, 0)},
    };
    for (const EntryCase& c : cases)
        EXPECT_EQ(ParseDateEntry(c.text), c.expected) << c.text;
}

TEST_F(DateEntryTest, DigitsThatBuildNoDateAreInvalid)
{
    ScopedLocaleOverride german(L"de-DE");
    // June has 30 days, so 31 fails, as do 30 February and month 13. The last four fail by their
    // length, as the digit forms have 2, 4, 6 or 8 digits.
    for (const wchar_t* text :
         {L"31", L"00", L"3002", L"1513", L"310223", L"1", L"123", L"12345", L"1234567"})
        EXPECT_EQ(ParseDateEntry(text).GetStatus(), COleDateTime::invalid) << text;
}

TEST_F(DateEntryTest, TextsNoRuleReadsAreInvalidWithDayZero)
{
    ScopedLocaleOverride german(L"de-DE");
    for (const wchar_t* text : {L"abc", L"", L"morgen", L"15.13"})
        ExpectInvalidWithDayZero(ParseDateEntry(text), text);
}

TEST_F(DateEntryTest, OffsetsBeyondAnyDateAreInvalid)
{
    ScopedLocaleOverride german(L"de-DE");
    // Twenty digits exceed a 64-bit integer. Three million days are more than 8000 years, which
    // leads back before the first year a COleDateTime holds.
    EXPECT_EQ(ParseDateEntry(L"+99999999999999999999").GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(ParseDateEntry(L"-3000000").GetStatus(), COleDateTime::invalid);
}

TEST_F(DateEntryTest, TheLocaleOrderDecidesTheDigitForms)
{
    {
        ScopedLocaleOverride british(L"en-GB");
        EXPECT_EQ(ParseDateEntry(L"1503"), COleDateTime(2026, 3, 15, 0, 0, 0));
        EXPECT_EQ(ParseDateEntry(L"150323"), COleDateTime(2023, 3, 15, 0, 0, 0));
    }
    {
        // "%m/%e/%Y" without separators and year reads "%m%e", which no digit form knows.
        ScopedLocaleOverride american(L"en-US");
        for (const wchar_t* text : {L"0315", L"1503", L"0101", L"031523", L"03152023"})
            EXPECT_EQ(ParseDateEntry(text).GetStatus(), COleDateTime::invalid) << text;
        EXPECT_EQ(ParseDateEntry(L"15"), COleDateTime(2026, 6, 15, 0, 0, 0));
        EXPECT_EQ(ParseDateEntry(L"3/15/2023"), COleDateTime(2023, 3, 15, 0, 0, 0));
    }
    {
        CLocaleFacts facts;
        FindBuiltInLocaleFacts(L"en-US", facts);
        // Only the picture changes. With two-digit month and day the order is one the digit forms
        // know, so 0315 gives 15 March here but is invalid under the built-in en-US facts.
        facts.shortDatePicture = L"MM/dd/yyyy";
        ScopedLocaleOverride monthFirst(facts);
        EXPECT_EQ(ParseDateEntry(L"0315"), COleDateTime(2026, 3, 15, 0, 0, 0));
        EXPECT_EQ(ParseDateEntry(L"031523"), COleDateTime(2023, 3, 15, 0, 0, 0));
        EXPECT_EQ(ParseDateEntry(L"03152023"), COleDateTime(2023, 3, 15, 0, 0, 0));
    }
}

// A locale that writes two-digit years reads the same digit forms.
TEST_F(DateEntryTest, ALocaleWithTwoDigitYears)
{
    CLocaleFacts facts;
    FindBuiltInLocaleFacts(L"de-DE", facts);
    facts.shortDatePicture = L"dd.MM.yy";
    ScopedLocaleOverride locale(facts);
    EXPECT_EQ(ParseDateEntry(L"1503"), COleDateTime(2026, 3, 15, 0, 0, 0));
    EXPECT_EQ(ParseDateEntry(L"150323"), COleDateTime(2023, 3, 15, 0, 0, 0));
}
