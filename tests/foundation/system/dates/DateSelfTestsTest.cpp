/*
 * Checks the self-tests that the program itself can run for its date functions. One test registers
 * them and runs them in three locales, expecting no failure and no message box. The others take a
 * case, falsify one value and call the check function directly, so that the self-tests are shown
 * to fail when they should and to store the right error text. That text is compared word for word,
 * so a change of wording in a self-test has to be repeated here.
 */
#include "foundation/system/dates/DateRangeSelfTests.h"
#include "foundation/system/dates/DateSelfTestRegistration.h"
#include "foundation/system/dates/DateTextSelfTests.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "foundation/text/selftest/SelfTestRunner.h"
#include "platform/MessageBox.h"

#include "../CStringPrinter.h"

#include <gtest/gtest.h>

namespace
{
const wchar_t* const kDateTests[] = {
    L"Test_Datumsfunktionen", L"Test_DateIsOlder",    L"Test_DateRageCommon", L"Test_DateRangeCommonMonth",
    L"Test_DateRangeDays",    L"Test_DateRangeMonth", L"Test_Datumsreihe",    L"Test_MonatPlusMinus",
};

// The registry can hold self-tests of other areas, so the date tests are picked out by name. An
// entry registered twice is collected twice, which lets the caller notice duplicates by the size.
std::vector<SelfTestEntry> RegisteredDateTests()
{
    std::vector<SelfTestEntry> own;
    for (const SelfTestEntry& entry : GetRegisteredSelfTests())
        for (const wchar_t* name : kDateTests)
            if (entry.name == name)
                own.push_back(entry);
    return own;
}
} // namespace

TEST(DateSelfTests, AllEightAreRegisteredOnceAndPassInEachLocale)
{
    RegisterDateSelfTests();
    // The second call must change nothing; if it added entries again, the size below would be
    // above 8.
    RegisterDateSelfTests();
    const std::vector<SelfTestEntry> own = RegisteredDateTests();
    ASSERT_EQ(own.size(), 8u);
    for (const wchar_t* locale : {L"de-DE", L"en-US", L"en-GB"})
    {
        ScopedLocaleOverride override(locale);
        // Collects the message boxes shown during the run. Each one collected is reported as a
        // failure of its own, with the locale it appeared in.
        ScopedMessageBoxScript script;
        EXPECT_EQ(RunSelfTests(own), 0) << ToUTF8(locale);
        for (const CString& shown : script.Shown())
            ADD_FAILURE() << ToUTF8(locale) << ": " << ToUTF8(shown);
    }
}

TEST(DateSelfTests, AFormOfNoLocaleFailsTheDateFunctions)
{
    CLocaleFacts facts;
    FindBuiltInLocaleFacts(L"de-DE", facts);
    // Year first is a form that the expected spellings do not contain, so the very first
    // comparison fails and its message lists every accepted spelling.
    facts.shortDatePicture = L"yyyy-MM-dd";
    ScopedLocaleOverride locale(facts);
    CTest_Datumsfunktionen test;
    EXPECT_FALSE(test.Test());
    EXPECT_EQ(test.GetErrorText(),
              CString(L"Testfall 1 fehlgeschlagen: Erwartet 22.01.1999 oder 22/01/1999 oder 1/22/1999 oder "
                      L"01/1999/22, Erhalten 1999-01-22"));
}

TEST(DateSelfTests, AReadingThatMissesNamesItsText)
{
    ScopedLocaleOverride german(L"de-DE");
    const wchar_t* const formatDate[] = {L"22.01.1999"};
    const wchar_t* const formatDateShort[] = {L"22.01.99"};
    // The second text is one day off. The long form, the short form and the first reading take the
    // numbers 1 to 3, so the error names case 4 together with the text that was read.
    const wchar_t* const parseDate[] = {L"22.01.1999", L"23.01.1999"};
    const DateSpellingsCase wrong = {1999, 1, 22, formatDate, formatDateShort, parseDate};
    CTest_Datumsfunktionen test;
    EXPECT_FALSE(CheckDateSpellings(test, wrong));
    EXPECT_EQ(test.GetErrorText(),
              CString(L"Testfall 4 '23.01.1999' fehlgeschlagen: Erwartet 22.01.1999, Erhalten 23.01.1999"));
}

TEST(DateSelfTests, AWrongCountIsReportedWithTheNumberItGave)
{
    RangeCountCase wrong = DateRangeMonthCases()[0];
    // Moves the end one month on: January 2015 to February 2016 touches 12 + 2 = 14 months, while
    // the case still expects 13.
    wrong.end = {2016, 2, 1};
    CTest_DateRangeMonth test;
    EXPECT_FALSE(CheckRangeCountCases(test, std::span(&wrong, 1)));
    EXPECT_EQ(test.GetErrorText(),
              CString(L"Berechnung 1.1.2015 zu 1.1.2016 sollte 13 Monate ergeben. Ergebnis ist aber 14"));
}

TEST(DateSelfTests, AWrongRangeTextNamesBothTexts)
{
    ScopedLocaleOverride german(L"de-DE");
    RangeTextCase wrong = DatumsreiheCases()[0];
    // Changes the range but not the accepted text, so the message has to show the expected end of
    // 31 March beside the 30 March it got.
    wrong.end = {2022, 3, 30};
    CTest_Datumsreihe test;
    EXPECT_FALSE(CheckRangeTextCases(test, std::span(&wrong, 1)));
    EXPECT_EQ(test.GetErrorText(),
              CString(L"DateRange.ToString funktioniert nicht.Soll 01.01.2022-31.03.2022, "
                      L"aber 01.01.2022-30.03.2022."));
}

TEST(DateSelfTests, OtherFailuresStoreTheirCase)
{
    ScopedLocaleOverride german(L"de-DE");
    IsOlderCase older = DateIsOlderCases()[0];
    // Turns the expected answer round. This check reports the case's own failure text instead of
    // composing one.
    older.expected = FALSE;
    CTest_DateIsOlder olderTest;
    EXPECT_FALSE(CheckIsOlderCases(olderTest, std::span(&older, 1)));
    EXPECT_EQ(olderTest.GetErrorText(), CString(older.failureText));

    MonthMoveCase move = MonatPlusMinusCases()[0];
    // The move itself still gives 28 February; only the expectation is a day short.
    move.expected = {2023, 2, 27};
    CTest_MonatPlusMinus moveTest;
    EXPECT_FALSE(CheckMonthMoveCases(moveTest, std::span(&move, 1)));
    EXPECT_EQ(moveTest.GetErrorText(),
              CString(L"Testfall 1 fehlgeschlagen: Erwartet 27.02.2023, Erhalten 28.02.2023"));
}
