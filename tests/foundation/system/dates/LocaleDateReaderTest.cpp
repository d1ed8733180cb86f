/*
 * Checks the reader that takes a date text apart by the rules of one locale. It is given the
 * locale facts directly, so no override is needed. The order of day, month and year comes from the
 * short date picture, while the separators may differ from the locale's own. The answer has three
 * values: read, right in form but with numbers that build no date, or another form altogether. The
 * date passed in is written only on success.
 */
#include "foundation/system/dates/LocaleDateReader.h"

#include "DatePrinter.h"

#include <gtest/gtest.h>

namespace
{
struct ReadingCase
{
    const wchar_t* locale;
    const wchar_t* text;
    // TRUE drops the time from the result, but a time in the text still has to be a real one:
    // 12:60 is out of range even then.
    BOOL dateOnly;
    LocaleDateReading reading;
    COleDateTime expected; // when read
};

// Fills the last column of rows that are not read; the test does not compare against it.
const COleDateTime kNoDate;

// The two failures are told apart by form. 1999-01-22 under German has three numbers in a known
// form, but 1999 falls on the day, so it is out of range, as is a number too large to be a day. A
// year of three or five digits, an empty part, a comma, an hour without minutes or a minute of one
// digit is another form.
const ReadingCase kReadings[] = {
    {L"de-DE", L"22.01.1999", TRUE, LocaleDateReading::Read, COleDateTime(1999, 1, 22, 0, 0, 0)},
    {L"de-DE", L"  22/1/1999 ", TRUE, LocaleDateReading::Read, COleDateTime(1999, 1, 22, 0, 0, 0)},
    {L"de-DE", L"22-01-1999", TRUE, LocaleDateReading::Read, COleDateTime(1999, 1, 22, 0, 0, 0)},
    {L"en-GB", L"22/01/1999", TRUE, LocaleDateReading::Read, COleDateTime(1999, 1, 22, 0, 0, 0)},
    {L"en-US", L"1/22/1999", TRUE, LocaleDateReading::Read, COleDateTime(1999, 1, 22, 0, 0, 0)},
    // Two-digit years: 00 to 29 in this century, 30 to 99 in the last.
    {L"de-DE", L"1.2.29", TRUE, LocaleDateReading::Read, COleDateTime(2029, 2, 1, 0, 0, 0)},
    {L"de-DE", L"1.2.30", TRUE, LocaleDateReading::Read, COleDateTime(1930, 2, 1, 0, 0, 0)},
    {L"de-DE", L"1.2.00", TRUE, LocaleDateReading::Read, COleDateTime(2000, 2, 1, 0, 0, 0)},
    // Times: taken, or checked and dropped.
    {L"de-DE", L"22.01.1999 14:05:09", FALSE, LocaleDateReading::Read, COleDateTime(1999, 1, 22, 14, 5, 9)},
    {L"de-DE", L"22.01.1999 7:05", FALSE, LocaleDateReading::Read, COleDateTime(1999, 1, 22, 7, 5, 0)},
    {L"de-DE", L"22.01.1999 14:05:09", TRUE, LocaleDateReading::Read, COleDateTime(1999, 1, 22, 0, 0, 0)},
    {L"de-DE", L"22.01.1999", FALSE, LocaleDateReading::Read, COleDateTime(1999, 1, 22, 0, 0, 0)},
    // Numbers that build no date.
    {L"de-DE", L"01/22/1999", TRUE, LocaleDateReading::OutOfRange, kNoDate},
    {L"en-US", L"22/01/1999", TRUE, LocaleDateReading::OutOfRange, kNoDate},
    {L"de-DE", L"1999-01-22", TRUE, LocaleDateReading::OutOfRange, kNoDate},
    {L"de-DE", L"29.02.2023", TRUE, LocaleDateReading::OutOfRange, kNoDate},
    {L"de-DE", L"22.01.1999 24:00", FALSE, LocaleDateReading::OutOfRange, kNoDate},
    {L"de-DE", L"22.01.1999 12:60", TRUE, LocaleDateReading::OutOfRange, kNoDate},
    {L"de-DE", L"99999999999.1.2000", TRUE, LocaleDateReading::OutOfRange, kNoDate},
    // Texts of another form.
    {L"de-DE", L"", TRUE, LocaleDateReading::TypeMismatch, kNoDate},
    {L"de-DE", L"abc", TRUE, LocaleDateReading::TypeMismatch, kNoDate},
    {L"de-DE", L"22.01", TRUE, LocaleDateReading::TypeMismatch, kNoDate},
    {L"de-DE", L"22.01.199", TRUE, LocaleDateReading::TypeMismatch, kNoDate},
    {L"de-DE", L"22.01.19999", TRUE, LocaleDateReading::TypeMismatch, kNoDate},
    {L"de-DE", L"22..1999", TRUE, LocaleDateReading::TypeMismatch, kNoDate},
    {L"de-DE", L"22,01,1999", TRUE, LocaleDateReading::TypeMismatch, kNoDate},
    {L"de-DE", L"22.01.1999x", TRUE, LocaleDateReading::TypeMismatch, kNoDate},
    {L"de-DE", L"22.01.1999 14", FALSE, LocaleDateReading::TypeMismatch, kNoDate},
    {L"de-DE", L"22.01.1999 14:5", FALSE, LocaleDateReading::TypeMismatch, kNoDate},
    {L"de-DE", L"22.01.1999 14:05:", FALSE, LocaleDateReading::TypeMismatch, kNoDate},
    {L"de-DE", L"22.01.1999 2:05 PM", FALSE, LocaleDateReading::TypeMismatch, kNoDate},
};
} // namespace

TEST(LocaleDateReader, ReadsTheFormsOfEachLocale)
{
    for (const ReadingCase& c : kReadings)
    {
        CLocaleFacts facts;
        // An unknown locale name ends the test here, since the rows after it would be read with
        // the wrong facts.
        ASSERT_TRUE(FindBuiltInLocaleFacts(c.locale, facts));
        // A recognisable date with a time, unlike any expected one, so that a write to it during a
        // failed reading shows up.
        COleDateTime date(2000, 6, 6, 6, 6, 6);
        const COleDateTime untouched = date;
        EXPECT_EQ(ReadLocaleDate(c.text, facts, c.dateOnly, date), c.reading) << c.locale << L" " << c.text;
        // On failure the caller's date must be exactly what it was before the call.
        EXPECT_EQ(date, c.reading == LocaleDateReading::Read ? c.expected : untouched)
            << c.locale << L" " << c.text;
    }
}

TEST(LocaleDateReader, TheOrderFollowsThePicture)
{
    CLocaleFacts facts;
    FindBuiltInLocaleFacts(L"de-DE", facts);
    facts.shortDatePicture = L"yyyy-MM-dd";
    COleDateTime date;
    EXPECT_EQ(ReadLocaleDate(L"2024-12-05", facts, TRUE, date), LocaleDateReading::Read);
    EXPECT_EQ(date, COleDateTime(2024, 12, 5, 0, 0, 0));
    // This picture has a day but no month or year, so no order can be taken from it and even a
    // plain German date is a mismatch.
    facts.shortDatePicture = L"'Tag' dd";
    EXPECT_EQ(ReadLocaleDate(L"05.12.2024", facts, TRUE, date), LocaleDateReading::TypeMismatch);
}

TEST(LocaleDateReader, LocaleIdsStandForTheBuiltInFacts)
{
    CLocaleFacts facts;
    // These are the Windows locale identifiers of the three built-in locales. The last id has no
    // facts here and answers FALSE.
    ASSERT_TRUE(FindLocaleFactsById(1031, facts));
    EXPECT_EQ(facts.name, CString(L"de-DE"));
    ASSERT_TRUE(FindLocaleFactsById(1033, facts));
    EXPECT_EQ(facts.name, CString(L"en-US"));
    ASSERT_TRUE(FindLocaleFactsById(2057, facts));
    EXPECT_EQ(facts.name, CString(L"en-GB"));
    EXPECT_FALSE(FindLocaleFactsById(1036, facts));
}
