/*
 * Checks the texts made from dates: the long and short forms, the form with a time, weekday names
 * and the compiler's build date. The form comes from the short date picture of the locale in
 * force, which is turned into a format pattern. Tests therefore set a locale override first, and
 * some build locale facts of their own with another picture. Dates that are invalid or null have
 * texts too, and these differ between the functions.
 */
#include "foundation/system/dates/DateTexts.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "foundation/text/stringtables/StringTable.h"

#include "DatePrinter.h"

#include <gtest/gtest.h>

namespace
{
COleDateTime NullDate()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::null);
    return date;
}

COleDateTime InvalidDate()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}

// The German facts supply everything but the picture, so a difference in the texts can only come
// from the picture.
CLocaleFacts FactsWithPicture(const wchar_t* picture)
{
    CLocaleFacts facts;
    FindBuiltInLocaleFacts(L"de-DE", facts);
    facts.shortDatePicture = picture;
    return facts;
}

// Each locale has two dates because 22 January cannot show how a day of one digit is written; 1
// March does, as 01.03.05 or 3/1/05.
struct LocaleTextsCase
{
    const wchar_t* locale;
    const wchar_t* pattern;
    const wchar_t* date;         // 1999-01-22
    const wchar_t* shortDate;    // 1999-01-22
    const wchar_t* firstOfMonth; // FormatDateShort of 2005-03-01
};

const LocaleTextsCase kLocaleTexts[] = {
    {L"de-DE", L"%d.%m.%Y", L"22.01.1999", L"22.01.99", L"01.03.05"},
    {L"en-US", L"%m/%e/%Y", L"1/22/1999", L"1/22/99", L"3/1/05"},
    {L"en-GB", L"%d/%m/%Y", L"22/01/1999", L"22/01/99", L"01/03/05"},
};
} // namespace

TEST(DateTexts, EachLocaleWritesItsOwnForm)
{
    const COleDateTime date(1999, 1, 22, 14, 5, 9);
    for (const LocaleTextsCase& c : kLocaleTexts)
    {
        ScopedLocaleOverride locale(c.locale);
        EXPECT_EQ(GetDateFormatPattern(), CString(c.pattern)) << c.locale;
        EXPECT_EQ(FormatDate(date), CString(c.date)) << c.locale;
        EXPECT_EQ(FormatDateShort(date), CString(c.shortDate)) << c.locale;
        EXPECT_EQ(FormatDateShort(COleDateTime(2005, 3, 1, 0, 0, 0)), CString(c.firstOfMonth)) << c.locale;
        // The time is written alike in all three locales; only the date before it changes.
        EXPECT_EQ(FormatDateTime(date), CString(c.date) + L" 14:05:09") << c.locale;
    }
}

TEST(DateTexts, InvalidAndNullDatesHaveTheirOwnTexts)
{
    ScopedLocaleOverride german(L"de-DE");
    EXPECT_EQ(FormatDate(InvalidDate()), CString(L"ää.ää.ääää"));
    // The text is the date's text, a blank and the time's text. For an invalid date the second
    // part reads Invalid DateTime; for a null date both parts are empty and the blank alone
    // remains.
    EXPECT_EQ(FormatDateTime(InvalidDate()), CString(L"ää.ää.ääää Invalid DateTime"));
    EXPECT_EQ(FormatDate(NullDate()), CString());
    EXPECT_EQ(FormatDateTime(NullDate()), CString(L" "));
    // Built from numbers that make no date.
    EXPECT_EQ(FormatDate(COleDateTime(2023, 2, 30, 0, 0, 0)), CString(L"ää.ää.ääää"));
}

// The pattern is kept while the same facts are in force and made again for others.
TEST(DateTexts, ThePatternFollowsTheLocaleInForce)
{
    ScopedLocaleOverride german(L"de-DE");
    EXPECT_EQ(GetDateFormatPattern(), CString(L"%d.%m.%Y"));
    {
        ScopedLocaleOverride american(L"en-US");
        // The inner override hides the outer one until its scope ends. The check after the block
        // would fail if the American pattern were still kept.
        EXPECT_EQ(GetDateFormatPattern(), CString(L"%m/%e/%Y"));
    }
    EXPECT_EQ(GetDateFormatPattern(), CString(L"%d.%m.%Y"));
}

TEST(DateTexts, ALocaleWithTwoDigitYearsGetsAYearField)
{
    {
        ScopedLocaleOverride locale(FactsWithPicture(L"dd.MM.yy"));
        EXPECT_EQ(GetDateFormatPattern(), CString(L"%d.%m.%y"));
        EXPECT_EQ(FormatDateShort(COleDateTime(1999, 2, 1, 0, 0, 0)), CString(L"01.02.99"));
    }
    {
        ScopedLocaleOverride locale(FactsWithPicture(L"d.M.yy"));
        // Both M and MM become %m, so the pattern alone does not tell whether a month gets a
        // leading zero. The text below does: the month is 2 here, but 02 with the picture
        // dd.MM.yy.
        EXPECT_EQ(GetDateFormatPattern(), CString(L"%e.%m.%y"));
        EXPECT_EQ(FormatDateShort(COleDateTime(2007, 2, 1, 0, 0, 0)), CString(L"1.2.07"));
    }
    {
        ScopedLocaleOverride locale(FactsWithPicture(L"yyyy-MM-dd"));
        EXPECT_EQ(GetDateFormatPattern(), CString(L"%Y-%m-%d"));
        EXPECT_EQ(FormatDate(COleDateTime(2024, 12, 5, 0, 0, 0)), CString(L"2024-12-05"));
    }
}

TEST(DateTexts, ShortDatesOfDatesThatAreNotValid)
{
    for (const wchar_t* locale : {L"de-DE", L"en-US"})
    {
        ScopedLocaleOverride override(locale);
        // Unlike FormatDate, the short form answers an invalid date with the words Invalid
        // DateTime, whatever the locale.
        EXPECT_EQ(FormatDateShort(InvalidDate()), CString(L"Invalid DateTime")) << locale;
        EXPECT_EQ(FormatDateShort(NullDate()), CString()) << locale;
    }
}

TEST(DateTexts, WeekdayShortNamesComeFromTheStringTable)
{
    // 2022-01-01 is a Saturday.
    const wchar_t* const names[] = {L"Sa", L"So", L"Mo", L"Di", L"Mi", L"Do", L"Fr"};
    // The seven days from Saturday on cover each weekday once, with day 1 at names[0].
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(GetWeekdayShortName(COleDateTime(2022, 1, day, 12, 0, 0)), CString(names[day - 1])) << day;
    EXPECT_EQ(GetWeekdayShortName(InvalidDate()), CString());
    EXPECT_EQ(GetWeekdayShortName(NullDate()), CString());
}

TEST(CompileDateToDateText, TurnsTheBuildDateIntoAGermanDate)
{
    EXPECT_EQ(CompileDateToDateText(L"Dec 15 2026"), CString(L"15.12.2026"));
    // The build date pads a day of one digit with a blank. The result drops that blank and writes
    // neither day nor month with a leading zero.
    EXPECT_EQ(CompileDateToDateText(L"Mar  5 2026"), CString(L"5.3.2026"));
    EXPECT_EQ(CompileDateToDateText(L"Jan  1 2000"), CString(L"1.1.2000"));
    // Only the exact English abbreviations are months.
    EXPECT_EQ(CompileDateToDateText(L"Mai 15 2026"), CString(L"15.Mai.2026"));
    // An unknown month is passed through as it stands, and case matters. The empty text has three
    // empty parts, which leaves just the two dots.
    EXPECT_EQ(CompileDateToDateText(L"dec 15 2026"), CString(L"15.dec.2026"));
    EXPECT_EQ(CompileDateToDateText(L""), CString(L".."));
}
