/*
 * Checks where regional conventions come from and how dates are written with them. ReadLocaleFacts
 * chooses a locale from two environment values and falls back to en-US; the facts themselves are
 * built in or read from libc. A scoped override puts other facts in force until its block ends.
 * Short dates follow a picture such as dd.MM.yyyy, which can also be derived from a strftime
 * format.
 */
#include "foundation/text/numbers/LocaleFacts.h"

#include <gtest/gtest.h>

TEST(LocaleFacts, NamesFromTheEnvironment)
{
    struct Case
    {
        const char* lcAll;
        const char* lang;
        const wchar_t* name;
        const wchar_t* decimal;
    };
    // The first value wins unless it is null or empty, so POSIX gives en-US even beside a German
    // second value. Whatever follows the dot or the @ is dropped, and the underscore becomes a
    // hyphen.
    const Case cases[] = {
        {nullptr, "de_DE.UTF-8", L"de-DE", L","},
        {"", "de_DE.UTF-8", L"de-DE", L","},
        {"en_GB.UTF-8", "de_DE.UTF-8", L"en-GB", L"."},
        {"de_DE@euro", nullptr, L"de-DE", L","},
        {nullptr, nullptr, L"en-US", L"."},
        {"C", nullptr, L"en-US", L"."},
        {"C.UTF-8", nullptr, L"en-US", L"."},
        {"POSIX", "de_DE.UTF-8", L"en-US", L"."},
        // Neither built in nor installed on the test machines.
        {"xx_YY.UTF-8", nullptr, L"en-US", L"."},
    };
    for (const Case& c : cases)
    {
        const CLocaleFacts facts = ReadLocaleFacts(c.lcAll, c.lang);
        // Streaming a null char pointer is undefined, hence the dash in its place.
        EXPECT_EQ(facts.name, CString(c.name)) << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
        EXPECT_EQ(facts.decimalSeparator, CString(c.decimal)) << ToUTF8(c.name);
    }
}

TEST(LocaleFacts, BuiltInFacts)
{
    CLocaleFacts facts;
    // Stops the test on failure: the object is reused for each locale, and the checks would go on
    // with facts that were not filled in for it.
    ASSERT_TRUE(FindBuiltInLocaleFacts(L"de-DE", facts));
    EXPECT_EQ(facts.groupSeparator, CString(L"."));
    EXPECT_EQ(facts.shortDatePicture, CString(L"dd.MM.yyyy"));
    // Weekdays count from Monday as 0, so the 6 for en-US is Sunday. Week rule 2 stands for ISO
    // week numbers.
    EXPECT_EQ(facts.firstWeekday, 0);
    EXPECT_EQ(facts.firstWeekRule, 2);
    ASSERT_TRUE(FindBuiltInLocaleFacts(L"en-US", facts));
    EXPECT_EQ(facts.shortDatePicture, CString(L"M/d/yyyy"));
    EXPECT_EQ(facts.firstWeekday, 6);
    EXPECT_EQ(facts.firstWeekRule, 0);
    ASSERT_TRUE(FindBuiltInLocaleFacts(L"en-GB", facts));
    EXPECT_EQ(facts.shortDatePicture, CString(L"dd/MM/yyyy"));
    EXPECT_FALSE(FindBuiltInLocaleFacts(L"fr-FR", facts));
}

// C.UTF-8 is the one locale every test machine has; libc states a Sunday week start
// and ISO week numbers for it.
TEST(LocaleFacts, FactsOfAnInstalledLocaleComeFromLibc)
{
    CLocaleFacts facts;
    ASSERT_TRUE(ReadInstalledLocaleFacts("C.UTF-8", facts));
    // The encoding is cut from the name here too.
    EXPECT_EQ(facts.name, CString(L"C"));
    EXPECT_EQ(facts.decimalSeparator, CString(L"."));
    EXPECT_EQ(facts.groupSeparator, CString());
    EXPECT_EQ(facts.shortDatePicture, CString(L"MM/dd/yy"));
    EXPECT_EQ(facts.firstWeekday, 6);
    EXPECT_EQ(facts.firstWeekRule, 2);
    EXPECT_FALSE(ReadInstalledLocaleFacts("xx_YY.UTF-8", facts));
}

TEST(LocaleFacts, OverridesNestAndTakeEffectInTheCachedAnswers)
{
    {
        ScopedLocaleOverride german(L"de-DE");
        EXPECT_EQ(GetDecimalSeparator(), ',');
        EXPECT_EQ(GetUserLocaleName(), CString(L"de-DE"));
        {
            // Covers the German facts until its block ends, after which they must be back. The
            // answers are cached, so both the start and the end of an override have to renew them.
            ScopedLocaleOverride american(L"en-US");
            EXPECT_EQ(GetDecimalSeparator(), '.');
            EXPECT_EQ(GetUserLocaleName(), CString(L"en-US"));
        }
        EXPECT_EQ(GetDecimalSeparator(), ',');
    }
}

TEST(LocaleFacts, ShortDatesInThePictureInForce)
{
    {
        ScopedLocaleOverride german(L"de-DE");
        EXPECT_EQ(FormatShortDate(2024, 3, 5), CString(L"05.03.2024"));
    }
    {
        ScopedLocaleOverride american(L"en-US");
        EXPECT_EQ(FormatShortDate(2024, 3, 5), CString(L"3/5/2024"));
    }
    {
        ScopedLocaleOverride british(L"en-GB");
        // A day of 31 cannot be a month, so swapped fields would show at once.
        EXPECT_EQ(FormatShortDate(2024, 12, 31), CString(L"31/12/2024"));
    }
}

TEST(LocaleFacts, DatePictures)
{
    // The number of letters sets the width: yyyy pads 987 to 0987, yy keeps the last two digits of
    // 2009, and a single d or M adds no zero. Quoted text is copied without its quotes, so the d
    // in 'de' is not taken for a day.
    EXPECT_EQ(FormatDatePicture(L"yyyy-MM-dd", 987, 1, 2), CString(L"0987-01-02"));
    EXPECT_EQ(FormatDatePicture(L"d.M.yy", 2009, 7, 4), CString(L"4.7.09"));
    EXPECT_EQ(FormatDatePicture(L"dd 'de' MM", 2009, 7, 4), CString(L"04 de 07"));
}

TEST(LocaleFacts, PicturesFromStrftimeFormats)
{
    EXPECT_EQ(ShortDatePictureFromStrftime("%d.%m.%Y"), CString(L"dd.MM.yyyy"));
    EXPECT_EQ(ShortDatePictureFromStrftime("%m/%d/%y"), CString(L"MM/dd/yy"));
    // %F stands for a whole date. %e pads the day with a blank in strftime, while the picture's
    // single d does not pad at all.
    EXPECT_EQ(ShortDatePictureFromStrftime("%F"), CString(L"yyyy-MM-dd"));
    EXPECT_EQ(ShortDatePictureFromStrftime("%e/%m/%Y"), CString(L"d/MM/yyyy"));
}
