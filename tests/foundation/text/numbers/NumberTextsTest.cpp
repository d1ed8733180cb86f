/*
 * Checks conversions between numbers and texts: integers, spreadsheet column names, decimals,
 * hours as clock texts, and the readers for the way back. An empty separator means the one of the
 * locale in force, so tests that depend on it set an override first. Text without a number reads
 * as 0. StrToInt and DoubleToTimeStr clamp values outside the int range.
 */
#include "foundation/text/numbers/LocaleFacts.h"
#include "foundation/text/numbers/NumberTextCases.h"
#include "foundation/text/numbers/NumberTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
const wchar_t* const kLocales[] = {L"de-DE", L"en-US"};
}

TEST(NumberTexts, IntStrPadsBehindTheSign)
{
    for (const IntStrCase& c : IntStrCases())
        EXPECT_EQ(IntStr(c.value, c.width), CString(c.expected)) << c.value << " " << c.width;
    EXPECT_EQ(IntStr(5, 2), CString(L"05"));
    // The width is a minimum, so a longer number is not cut.
    EXPECT_EQ(IntStr(-12345, 3), CString(L"-12345"));
}

TEST(NumberTexts, IntStrUnpaddedIgnoresTheWidth)
{
    EXPECT_EQ(IntStrUnpadded(7, 5), CString(L"7"));
    EXPECT_EQ(IntStrUnpadded(-12, 9), CString(L"-12"));
    // The smallest int is written as a subtraction because 2147483648 does not fit an int and the
    // minus sign would be applied only afterwards.
    EXPECT_EQ(IntToStr(-2147483647 - 1), CString(L"-2147483648"));
}

TEST(NumberTexts, StrToIntReadsTheLeadingNumber)
{
    // Leading blanks and a sign are accepted, and reading stops at the first character that is no
    // digit.
    EXPECT_EQ(StrToInt(L"  -42abc"), -42);
    EXPECT_EQ(StrToInt(L"+7"), 7);
    EXPECT_EQ(StrToInt(L"abc"), 0);
    EXPECT_EQ(StrToInt(L"99999999999"), 2147483647);
    EXPECT_EQ(StrToInt(L"-99999999999"), -2147483647 - 1);
}

TEST(NumberTexts, ExcelColumnNames)
{
    for (const ColumnNameCase& c : ExcelColumnStrCases())
        EXPECT_EQ(ExcelColumnStr(c.index), CString(c.expected)) << c.index;
}

TEST(NumberTexts, DoubleShortStrUnderGermanAndAmericanConventions)
{
    for (const wchar_t* locale : kLocales)
    {
        // Ends with each pass of the loop, so the next locale is not stacked on this one.
        ScopedLocaleOverride facts(locale);
        for (const DoubleTextCase& c : DoubleShortStrCases())
            EXPECT_EQ(DoubleShortStr(c.value, c.decimals, c.separator), ExpectedNumberText(c.expected))
                << ToUTF8(locale) << " " << c.value;
    }
}

TEST(NumberTexts, DoubleStrPointUnderGermanAndAmericanConventions)
{
    for (const wchar_t* locale : kLocales)
    {
        ScopedLocaleOverride facts(locale);
        for (const DoubleTextCase& c : DoubleStrPointCases())
            EXPECT_EQ(DoubleStrPoint(c.value, c.decimals, c.separator), ExpectedNumberText(c.expected))
                << ToUTF8(locale) << " " << c.value;
    }
    ScopedLocaleOverride german(L"de-DE");
    // The empty separator brings the locale's comma and also its point between thousands; with the
    // point given as separator the next line has no grouping.
    EXPECT_EQ(DoubleStrPoint(12345.678, 2, L""), CString(L"12.345,68"));
    EXPECT_EQ(DoubleStrPoint(12345.0, 0, L"."), CString(L"12345"));
}

TEST(NumberTexts, DoubleStrDropsTheSignOfAZeroText)
{
    // Rounded to two decimals this is zero, so the minus goes. By contrast -0.006 rounds to -0.01
    // and keeps it.
    EXPECT_EQ(DoubleStr(-0.001, 2, L","), CString(L"0,00"));
    EXPECT_EQ(DoubleStr(1.5, 2, L","), CString(L"1,50"));
    EXPECT_EQ(DoubleStr(-0.006, 2, L"."), CString(L"-0.01"));
    EXPECT_EQ(DoubleStr(2.675, 2, L"."), CString(L"2.67")); // the binary value lies below the half
    EXPECT_EQ(DoubleStr(1e20, 0, L"."), CString(L"100000000000000000000"));
}

TEST(NumberTexts, DoubleStrWithTheEmptySeparatorTakesTheLocales)
{
    {
        ScopedLocaleOverride german(L"de-DE");
        // Only the decimal separator follows the locale; unlike DoubleStrPoint, DoubleStr does not
        // group thousands.
        EXPECT_EQ(DoubleStr(1234.5, 1, L""), CString(L"1234,5"));
    }
    ScopedLocaleOverride american(L"en-US");
    EXPECT_EQ(DoubleStr(1234.5, 1, L""), CString(L"1234.5"));
}

TEST(NumberTexts, DoubleToTimeStrTruncates)
{
    for (const TimeTextCase& c : DoubleToTimeStrCases())
        EXPECT_EQ(DoubleToTimeStr(c.hours, c.withSeconds), CString(c.expected)) << c.hours;
}

// Hours the int range cannot hold give a defined text instead of an overflowing cast.
TEST(NumberTexts, DoubleToTimeStrOutsideTheIntRange)
{
    // The limit applies to the truncated hours: 2147483647.5 still fits and keeps its 30 minutes,
    // while 2147483648.0 is clamped and its minutes and seconds are 0. A negative value carries
    // the sign in the minutes too. NaN counts as 0.
    const struct
    {
        double hours;
        const wchar_t* expected;
    } cases[] = {
        {2147483647.5, L"2147483647:30:00"},
        {-2147483648.5, L"-2147483648:-30:00"},
        {2147483648.0, L"2147483647:00:00"},
        {-2147483649.0, L"-2147483648:00:00"},
        {1e300, L"2147483647:00:00"},
        {-std::numeric_limits<double>::infinity(), L"-2147483648:00:00"},
        {std::numeric_limits<double>::quiet_NaN(), L"00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DoubleToTimeStr(c.hours, TRUE), CString(c.expected)) << c.hours;
}

TEST(NumberTexts, StrToDoubleSeparators)
{
    struct Case
    {
        const wchar_t* text;
        double expected;
    };
    // If both separators occur, the last one is the decimal separator, so 1.333,12 and 1,333.12
    // are the same number. One that occurs once is decimal, which makes 1.234 a little over one;
    // one that repeats only groups, which makes 1.234.567 over a million. An exponent is read and
    // the text behind the number ignored: -2,5e2x is -2.5 times 100.
    const Case cases[] = {
        {L"1.333,12", 1333.12},
        {L"1,333.12", 1333.12},
        {L"1,234", 1.234},
        {L"1.234", 1.234},
        {L"1.234.567", 1234567},
        {L"1,234,567", 1234567},
        {L"1.234.567,5", 1234567.5},
        {L"abc", 0},
        {L"", 0},
        {L"  -2,5e2x", -250},
        {L",5", 0.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(StrToDouble(c.text), c.expected) << ToUTF8(c.text);
}

// The reader never uses the process locale, whatever the conventions in force.
TEST(NumberTexts, StringToDoubleConventions)
{
    // The German override is there to show that the flag decides: with FALSE the comma ends the
    // number, so 1.333,12 gives 1.333, and with TRUE it is the decimal separator, so 12,5 gives
    // 12.5.
    ScopedLocaleOverride german(L"de-DE");
    for (const NumberReadingCase& c : StringToDoubleCases())
        EXPECT_DOUBLE_EQ(StringToDouble(c.text, c.useUserLocale), c.expected) << ToUTF8(c.text);
    EXPECT_DOUBLE_EQ(StringToDouble(L"1.333,12", FALSE), 1.333);
    EXPECT_DOUBLE_EQ(StringToDouble(L"12,5", TRUE), 12.5);
    // A number too large for a double gives 0, not infinity.
    EXPECT_DOUBLE_EQ(StringToDouble(L"1e999", FALSE), 0.0);
    EXPECT_DOUBLE_EQ(StringToDouble(L"-", FALSE), 0.0);
    // An e without digits behind it is not part of the number.
    EXPECT_DOUBLE_EQ(StringToDouble(L"3e", FALSE), 3.0);
    EXPECT_DOUBLE_EQ(StringToDouble(L"1,,5", FALSE), 1.0);
}

TEST(NumberTexts, RoundDoubleReadsBackItsOwnText)
{
    for (const wchar_t* locale : kLocales)
    {
        // The value goes through a text and back, so writing and reading have to agree on the
        // separator under either locale.
        ScopedLocaleOverride facts(locale);
        EXPECT_DOUBLE_EQ(RoundDouble(12.3456), 12.35) << ToUTF8(locale);
        EXPECT_DOUBLE_EQ(RoundDouble(-1234.5), -1234.5) << ToUTF8(locale);
    }
}

TEST(NumberTexts, RoundDoubleNkRoundsHalvesAwayFromZero)
{
    // Compared with a tolerance, because most decimal fractions have no exact binary form.
    for (const RoundingCase& c : RoundDoubleNkCases())
        EXPECT_NEAR(RoundDoubleNk(c.value, c.decimals), c.expected, 1e-9) << ToUTF8(c.failureText);
    // A double this large has no fraction to round and must come back unchanged; a detour through
    // an integer type would overflow.
    EXPECT_DOUBLE_EQ(RoundDoubleNk(1e300, 2), 1e300);
}
