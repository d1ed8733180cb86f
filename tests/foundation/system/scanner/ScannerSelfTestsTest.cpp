/*
 * Checks the self tests that the program itself carries for the scanner. One part registers them,
 * picks them out of the common registry and runs them with message boxes captured by a script. The
 * other part feeds deliberately wrong cases to the Check functions and compares the message shown,
 * so a broken self test is known to report itself.
 */
#include "foundation/system/scanner/ScannerSelfTests.h"
#include "ScannerTestSupport.h"
#include "foundation/system/scanner/ScannedWordsSelfTests.h"
#include "foundation/system/scanner/ScannerSelfTestRegistration.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "platform/MessageBox.h"

#include <vector>

namespace
{
// The order counts: the names are compared as a sequence with the registry, so a new self test
// belongs at the place where it is registered.
const std::vector<CString> kScannerSelfTests = {
    L"Test_CountChar",
    L"Test_ErrorCol",
    L"Test_ErrorLine",
    L"Test_ExistsId",
    L"Test_FromFile",
    L"Test_GetChar",
    L"Test_GetInteger",
    L"Test_GetLine",
    L"Test_GetNextChars",
    L"Test_GetUntil",
    L"Test_GetUntilEof",
    L"Test_GetUntilNotBlank",
    L"Test_GetWord",
    L"Test_IsAlpha",
    L"Test_IsNext",
    L"Test_IsNextWord",
    L"Test_LookNextChars",
    L"Test_LookWord",
    L"Test_MoveToNextWord",
    L"Test_MoveToWord",
    L"Test_NurText",
    L"Test_NurZahl",
    L"Test_true",
    L"Test_false",
    L"Test_Null",
    L"Test_Objekt",
    L"Test_Array",
    L"Test_ArrayGemischt",
    L"Test_TestEqualSyntax",
    L"Test_IntBehind",
    L"Test_WordBehind",
    L"Test_ZeilenumbruchStr",
};

// Returns the scanner's entries in registry order. The registry is filtered by name, so entries of
// other areas do not matter.
std::vector<SelfTestEntry> ScannerEntries()
{
    RegisterScannerSelfTests();
    // The second call must add nothing; a duplicate would appear twice in the result and fail the
    // comparison of names.
    RegisterScannerSelfTests();
    std::vector<SelfTestEntry> entries;
    for (const SelfTestEntry& entry : GetRegisteredSelfTests())
        for (const CString& name : kScannerSelfTests)
            if (entry.name == name)
                entries.push_back(entry);
    return entries;
}
} // namespace

TEST(ScannerSelfTests, AllThirtyTwoAreRegisteredOnce)
{
    std::vector<CString> names;
    for (const SelfTestEntry& entry : ScannerEntries())
        names.push_back(entry.name);
    EXPECT_EQ(names, kScannerSelfTests);
}

TEST(ScannerSelfTests, AllPassAndShowNothing)
{
    // Runs everything under German and US locale facts, since the outcome must not depend on them.
    for (const wchar_t* locale : {L"de-DE", L"en-US"})
    {
        ScopedLocaleOverride facts(locale);
        ScopedMessageBoxScript script;
        for (const SelfTestEntry& entry : ScannerEntries())
        {
            CString failure;
            EXPECT_TRUE(entry.run(failure)) << ToUTF8(entry.name);
            EXPECT_EQ(failure, CString()) << ToUTF8(entry.name);
        }
        // A self test that passes shows no box, so any captured text is reported as a failure.
        for (const CString& shown : script.Shown())
            ADD_FAILURE() << ToUTF8(shown);
    }
}

TEST(ScannerSelfTests, AFailedCaseIsShownByNumberAndDescription)
{
    // The first case is right and the second wrong on purpose, as an empty text holds no x. Cases
    // are numbered from 1, hence "Testfall 2".
    const CountCharCase wrong[] = {
        {L"Lauf am Anfang", L"aaab", 0, 'a', 3, 3},
        {L"Leerer String", L"", 0, 'x', 1, 0},
    };
    ScopedMessageBoxScript script;
    EXPECT_FALSE(CheckCountCharCases(wrong));
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], CString(L"Testfall 2 fehlgeschlagen: Leerer String"));
}

TEST(ScannerSelfTests, ACaseThatReadsOnUsesTheScannerBefore)
{
    // A null text with the last member true carries on with the scanner of the case before: "eins"
    // ends at 4, "zwei" at 9. The third case expects a hit where nothing is left and so must fail.
    const LiteralMatchCase cases[] = {
        {L"Erstes Wort", L"eins zwei", 0, L"eins", TRUE, 4},
        {L"Zweites Wort", nullptr, 0, L"zwei", TRUE, 9, true},
        {L"Kein drittes Wort", nullptr, 0, L"drei", TRUE, 9, true},
    };
    ScopedMessageBoxScript script;
    EXPECT_FALSE(CheckLookWordCases(cases));
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], CString(L"Testfall 3 fehlgeschlagen: Kein drittes Wort"));
}

TEST(ScannerSelfTests, WrongWrappingNamesInputExpectedAndReceived)
{
    // The expected text is wrong on purpose: "!" is a word of its own and is wrapped onto a third
    // line.
    const ZeilenumbruchCase wrong[] = {{L"hello world!", 6, L"hello\nworld!"}};
    ScopedMessageBoxScript script;
    EXPECT_FALSE(CheckZeilenumbruchCases(wrong));
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(
        script.Shown()[0],
        CString(
            L"Testfall 1 'hello world!' fehlgeschlagen: Erwartet hello\nworld!, Erhalten hello\nworld\n!"));
}
