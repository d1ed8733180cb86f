/*
 * Checks the helpers behind editing a date in place: stepping the part under the caret, mapping
 * character positions to parts, and describing typed text in a hint. A pattern such as dd.mm.yyyy
 * links the first two, since GetDatePartAt reads a part letter from it and StepDatePart takes such
 * a letter. Results are mostly compared as canonical date text, in which an invalid date reads
 * ää.ää.ääää. Clock and locale are overridden, as both affect the results.
 */
#include "../../foundation/system/CStringPrinter.h"
#include "FixedDayClock.h"

#include "foundation/system/dates/DateEntry.h"
#include "foundation/system/dates/DateTexts.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "ui/controls/DateEntryEditing.h"

#include <gtest/gtest.h>

namespace
{
// Both members take effect on construction, so today and the German date forms are settled before
// a test body runs.
class DateEntryEditingTest : public ::testing::Test
{
protected:
    // 31 January 2024 is a Wednesday.
    CFixedDayClock m_clock{2024, 1, 31};
    ScopedLocaleOverride m_german{CString(L"de-DE")};
};

struct DateStepCase
{
    const wchar_t* date;
    // The letter d, m or y selects what is stepped; a separator or 0 leaves the date unchanged.
    wchar_t part;
    int step;
    const wchar_t* expected;
};

class DatePartStep : public DateEntryEditingTest, public ::testing::WithParamInterface<DateStepCase>
{
};

TEST_P(DatePartStep, StepMovesOnePartAndRefusesDaysTheMonthLacks)
{
    const DateStepCase c = GetParam();
    EXPECT_EQ(GetCanonicalDateText(StepDatePart(ParseDateEntry(c.date), c.part, c.step)), c.expected);
}

// A day step carries into the next month or year, and a month step carries into the year, but the
// day itself is never adjusted: 31 January plus one month would be 31 February, so the result is
// invalid, not 29 February. Likewise 29.02.2024 fails one year on, yet works four years back
// because 2020 is a leap year.
INSTANTIATE_TEST_SUITE_P(Steps, DatePartStep,
                         ::testing::Values(DateStepCase{L"31.01.2024", L'd', +1, L"01.02.2024"},
                                           DateStepCase{L"01.03.2024", L'd', -1, L"29.02.2024"},
                                           DateStepCase{L"31.12.2024", L'd', +1, L"01.01.2025"},
                                           DateStepCase{L"31.01.2024", L'm', +1, L"ää.ää.ääää"},
                                           DateStepCase{L"15.12.2024", L'm', +1, L"15.01.2025"},
                                           DateStepCase{L"15.01.2024", L'm', -1, L"15.12.2023"},
                                           DateStepCase{L"15.06.2024", L'm', -1, L"15.05.2024"},
                                           DateStepCase{L"29.02.2024", L'y', +1, L"ää.ää.ääää"},
                                           DateStepCase{L"29.02.2024", L'y', -4, L"29.02.2020"},
                                           DateStepCase{L"28.02.2024", L'y', +1, L"28.02.2025"},
                                           DateStepCase{L"15.01.2024", L'.', +1, L"15.01.2024"},
                                           DateStepCase{L"15.01.2024", 0, -1, L"15.01.2024"}));

TEST_F(DateEntryEditingTest, GermanPatternMarksDayMonthAndYear)
{
    EXPECT_EQ(GetDateFormatPattern(), L"%d.%m.%Y");
    EXPECT_EQ(BuildDateEditPartPattern(GetDateFormatPattern(), ParseDateEntry(L"01.02.2024")), L"dd.mm.yyyy");
    EXPECT_EQ(BuildDateTimeEditPartPattern(GetDateFormatPattern()), L"dd.mm.yyyy");
    const CString pattern = L"dd.mm.yyyy";
    EXPECT_EQ(GetDatePartAt(pattern, 0), L'd');
    // A separator is returned as itself, which StepDatePart then ignores.
    EXPECT_EQ(GetDatePartAt(pattern, 2), L'.');
    EXPECT_EQ(GetDatePartAt(pattern, 4), L'm');
    EXPECT_EQ(GetDatePartAt(pattern, 9), L'y');
    // The pattern has 10 characters, so 10 is the position just behind the last one, where a caret
    // can stand. It gives 0, as does a negative position.
    EXPECT_EQ(GetDatePartAt(pattern, 10), 0);
    EXPECT_EQ(GetDatePartAt(pattern, -1), 0);
}

struct ShortPatternCase
{
    int year;
    int month;
    int day;
    const wchar_t* expected;
};

class ShortDatePattern : public ::testing::TestWithParam<ShortPatternCase>
{
};

TEST_P(ShortDatePattern, DateEditPatternFollowsDigitsWithoutLeadingZeros)
{
    // The American short date writes "1/5/2024": day and month without leading zeros.
    const ScopedLocaleOverride american(CString(L"en-US"));
    const ShortPatternCase c = GetParam();
    const COleDateTime date(c.year, c.month, c.day, 0, 0, 0);
    const CString pattern = BuildDateEditPartPattern(GetDateFormatPattern(), date);
    EXPECT_EQ(pattern, c.expected);
    // Equal lengths let a character position in the text be looked up directly in the pattern. For
    // 5 January both have 8 characters, for 15 December both have 10.
    EXPECT_EQ(pattern.GetLength(), GetCanonicalDateText(date).GetLength());
}

INSTANTIATE_TEST_SUITE_P(Dates, ShortDatePattern,
                         ::testing::Values(ShortPatternCase{2024, 1, 5, L"m/d/yyyy"},
                                           ShortPatternCase{2024, 1, 15, L"m/dd/yyyy"},
                                           ShortPatternCase{2024, 11, 5, L"mm/d/yyyy"},
                                           ShortPatternCase{2024, 12, 15, L"mm/dd/yyyy"}));

TEST(DateTimeEditPattern, ReplacesOnlyTheZeroPaddedParts)
{
    // %e stands for a day without a leading zero, so its width is not fixed without a date; it
    // stays as it is while %m and %Y are replaced.
    EXPECT_EQ(BuildDateTimeEditPartPattern(L"%m/%e/%Y"), L"mm/%e/yyyy");
    EXPECT_EQ(BuildDateTimeEditPartPattern(L"%d.%m.%Y"), L"dd.mm.yyyy");
}

TEST_F(DateEntryEditingTest, HintShowsWeekdayAndTheDistanceFromToday)
{
    const COleDateTime today = GetToday();
    EXPECT_EQ(GetCanonicalDateText(today), L"31.01.2024");

    struct HintCase
    {
        const wchar_t* text;
        const wchar_t* tip;
    };
    // Text already in canonical form gets only the weekday, while a shorter form such as 1.2.24
    // also has its full date written out. The distance in brackets is left out for today itself.
    // Spaces are part of the expected text: two before the bracket when no date stands between.
    for (const HintCase c : {HintCase{L"31.01.2024", L"Mi "}, HintCase{L"1.2.24", L"Do, 01.02.2024 [+1] "},
                             HintCase{L"01.02.2024", L"Do  [+1] "}, HintCase{L"29.01.2024", L"Mo  [-2] "},
                             HintCase{L"31.1.2024", L"Mi, 31.01.2024"}})
    {
        const DateEntryHint hint = DescribeDateEntry(c.text, today);
        EXPECT_TRUE(hint.bValid) << ToUTF8(c.text);
        EXPECT_EQ(hint.tip, c.tip) << ToUTF8(c.text);
    }
}

TEST_F(DateEntryEditingTest, DaysAheadCountFromMidnightToMidnight)
{
    // "+1" carries the clock's time of day, 14:30: still one day ahead.
    const DateEntryHint hint = DescribeDateEntry(L"+1", GetToday());
    EXPECT_EQ(hint.tip, L"Do, 01.02.2024 [+1] ");
}

TEST_F(DateEntryEditingTest, TextThatIsNoDateIsInvalid)
{
    // The last text is what an invalid date is displayed as, so reading it back must give an
    // invalid date again.
    for (const wchar_t* text : {L"", L"Montag", L"32.01.2024", L"ää.ää.ääää"})
    {
        const DateEntryHint hint = DescribeDateEntry(text, GetToday());
        EXPECT_FALSE(hint.bValid) << ToUTF8(text);
        EXPECT_EQ(hint.tip, L"Ungültiges Datum") << ToUTF8(text);
    }
    EXPECT_EQ(GetCanonicalDateText(ParseDateEntry(L"Montag")), L"ää.ää.ääää");
}
} // namespace
