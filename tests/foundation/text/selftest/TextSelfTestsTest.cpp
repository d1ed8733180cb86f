/*
 * Runs the self tests built into the program under Google Test and checks how they report
 * failures. Registration fills a shared list of named entries, which the first test compares with
 * a fixed list and the second runs under three locales. The later tests feed deliberately wrong
 * tables to the check functions, so a false return and an exact German message are the expected
 * outcome. A scoped message box script collects what would be shown, and a scoped locale override
 * fixes the separators for its block.
 */
#include "foundation/text/casing/CaseConversionSelfTests.h"
#include "foundation/text/program/CommandLineSelfTests.h"
#include "foundation/text/numbers/HexAndColourTexts.h"
#include "foundation/text/numbers/LocaleFacts.h"
#include "foundation/text/numbers/NumberTextSelfTests.h"
#include "foundation/text/selftest/SelfTestRunner.h"
#include "foundation/text/patterns/TextFormattingSelfTests.h"
#include "foundation/text/selftest/TextSelfTestRegistration.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace
{
// Passes by itself; it serves as the object in which CheckIsNumberCases leaves its failure text.
class CTest_Probe : public CSelfTest
{
public:
    BOOL Test() { return TRUE; }
};

// The order counts, since the names are compared as a whole list: a new self test must be entered
// here at the position where it is registered.
const std::vector<CString> kTextSelfTests = {
    L"Test_PaletteFarbe",     L"Test_rgb",          L"Test_FilenameParameter",       L"Test_GetParam",
    L"Test_StringParam",      L"Test_Locale",       L"Test__atof",                   L"Test_RoundDouble",
    L"Test_RoundDoubleNk",    L"Test_IsNumber",     L"Test_StrToHTTP",               L"Test_ConvertMultiByteToUTF8",
    L"Test_ConvertUTF8ToUnicode", L"Test_Unicode",  L"Test_Utf8",                    L"Test_DoubleShortStr",
    L"Test_DoubleStrPoint",   L"Test_DoubleToTimeStr", L"Test_ExcelColumnStr",       L"Test_HexStringToInt",
    L"Test_HexStringToLong",  L"Test_IntStr",       L"Test_TestDoubleStrPoint",      L"Test_TextExcelColumnStr",
    L"Test_FormatStr",        L"Test_MatchStr",     L"Test_LowString",               L"Test_ToLowerTest",
    L"Test_ToUpperTest",
    L"Test_HTMLToPlainTxt",   L"Test_Test_BezeichnerStr", L"Test_OnlyOnce",            L"Test_SortMultilineText",
    L"Test_StringToStringArray", L"Test_Shift",     L"Test_TrimLeftSpace",           L"Test_Find",
    L"Test_Split",
    L"Test_AsciiDrawing",     L"Test_Add",          L"Test_Begin",                   L"Test_HTMLStr",
    L"Test_HtmlString",       L"Test_RegExFind",    L"Test_RegExMatch",              L"Test_RegExRebuild",
    L"Test_RegExReplace",
};
} // namespace

TEST(TextSelfTests, EveryTextSelfTestIsRegisteredOnceInOrder)
{
    RegisterTextSelfTests();
    // The second call must add nothing; if it appended the entries again, the list would be twice
    // as long as the expected one.
    RegisterTextSelfTests();
    std::vector<CString> names;
    for (const SelfTestEntry& entry : GetRegisteredSelfTests())
        names.push_back(entry.name);
    EXPECT_EQ(names, kTextSelfTests);
}

// The built-in tests pass whatever the user's conventions, and show nothing then.
TEST(TextSelfTests, AllPassUnderGermanAndAmericanConventions)
{
    // Repeated here so that this test also works when it is run alone; a repeated registration
    // leaves the list as it was.
    RegisterTextSelfTests();
    for (const wchar_t* locale : {L"de-DE", L"en-US", L"en-GB"})
    {
        ScopedLocaleOverride facts(locale);
        // A new script for each locale keeps the boxes of one run apart from those of the next.
        ScopedMessageBoxScript script;
        EXPECT_EQ(RunSelfTests(GetRegisteredSelfTests()), 0) << ToUTF8(locale);
        // A box shown during a passing run is an error too, and its text goes into the test log.
        for (const CString& shown : script.Shown())
            ADD_FAILURE() << ToUTF8(shown);
    }
}

TEST(TextSelfTests, IsNumberStoresItsFailureText)
{
    // The first row is right and the second wrong: "1a" is no number, so the check gets 0 where 1
    // is expected and names index 1 in its text.
    const IsNumberCase wrong[] = {{L"12", TRUE}, {L"1a", TRUE}};
    CTest_Probe test;
    ScopedMessageBoxScript script;
    EXPECT_FALSE(CheckIsNumberCases(wrong, test));
    EXPECT_EQ(test.GetErrorText(), CString(L"Testfall 1 1a fehlgeschlagen: Erwartet 1, Erhalten 0"));
    EXPECT_TRUE(script.Shown().empty());
}

TEST(TextSelfTests, FailuresShownInTheirOwnBoxes)
{
    // The input of the short-number case is written with the user's separator.
    ScopedLocaleOverride german(L"de-DE");
    ScopedMessageBoxScript script;
    // The conversion gives "1.5", so the expected "1.50" fails; the message writes the input as
    // 1,500000 because of the German override.
    const DoubleTextCase shortStr[] = {{1.5, 1, L".", L"1.50"}};
    EXPECT_FALSE(CheckDoubleShortStrCases(shortStr));
    // Five good rows put "1z3" at index 5. Its failure is reported by a fixed text without index
    // or values, while the wrong value for "ff" below is reported with both numbers.
    const HexTextCase hex[] = {{L"1", 1}, {L"2", 2}, {L"3", 3}, {L"4", 4}, {L"5", 5}, {L"1z3", 0}};
    EXPECT_FALSE(CheckHexStringCases(hex, HexStringToInt));
    const HexTextCase hexValue[] = {{L"ff", 254}};
    EXPECT_FALSE(CheckHexStringCases(hexValue, HexStringToInt));
    // The umlaut is raised as well, giving "ÄB", so the second row fails and is reported as case
    // 1.
    const CaseMappingCase upper[] = {{L"ab", L"AB"}, {L"äb", L"äB"}};
    EXPECT_FALSE(CheckToUpperCases(upper));
    // "a*" covers the whole of "abc" and scores 1.0, which cannot equal the 0.5 asked for.
    const MatchCase match[] = {{L"TC999", L"abc", L"a*", 0.5, L"Beschreibung"}};
    EXPECT_FALSE(CheckMatchStrCases(match));
    // The first row fails on its result and the second on its file name. Each is passed in a call
    // of its own, so both reports appear even if a check ends at its first failure.
    const FilenameParameterCase files[] = {{L"-LOG", {}, TRUE, L""}, {L"a.orp", {}, TRUE, L"b.orp"}};
    EXPECT_FALSE(CheckFilenameParameterCases(std::span(files, 1)));
    EXPECT_FALSE(CheckFilenameParameterCases(std::span(files + 1, 1)));
    const GetParamCase params[] = {{L"a b", 1, L"c"}};
    EXPECT_FALSE(CheckGetParamCases(params));
    const StringParamCase values[] = {{L"-x 1", {L"x"}, L"x", L"d", L"2", L"Beschreibung des Falls"}};
    EXPECT_FALSE(CheckStringParamCases(values));

    const std::vector<CString> expected = {
        L"Testfall 0 '1,500000' fehlgeschlagen: Erwartet 1.50, Erhalten 1.5",
        L"Test für ungültige Zeichen fehlgeschlagen!",
        L"Testfall 0 fehlgeschlagen: Erwartet 254, Erhalten 255",
        L"TestToUpper fehlgeschlagen (Fall 1):\nEingabe: äb\nErwartet: äB\nErhalten: ÄB",
        L"Testfall fehlgeschlagen: TC999 (Beschreibung)\nText: \"abc\"\nPattern: \"a*\"\nErwartet: 0.5000000, Erhalten: 1.0000000",
        L"Fehler bei Testfall \"-LOG\": Erwartetes Ergebnis: 1, Tatsächliches Ergebnis: 0",
        L"Fehler bei Testfall \"a.orp\": Erwarteter Dateiname: \"b.orp\", Tatsächlicher Dateiname: \"a.orp\"",
        L"Fehler bei Testfall \"a b\", Index 1: Erwartet: \"c\", Erhalten: \"b\"",
        L"StringParam-Test fehlgeschlagen: Beschreibung des Falls",
    };
    // Nine failing calls must give exactly these nine boxes in call order; an extra, missing or
    // swapped box fails here.
    EXPECT_EQ(script.Shown(), expected);
}
