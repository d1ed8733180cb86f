/*
 * Runs the self-tests for the text functions as unit tests, first directly and then through their
 * registered entries. After that the underlying check functions get cases made wrong on purpose,
 * to show that a failure is reported at all and that its message names the right case. The message
 * boxes are recorded by ScopedMessageBoxScript, which is renewed for each check so that the counts
 * start at zero.
 */
#include "foundation/text/html/HtmlTextSelfTests.h"
#include "foundation/text/splitting/SplitTextSelfTests.h"
#include "foundation/text/selftest/TextSelfTestRegistration.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// A pass needs all three: a true result, no box and no stored failure text.
template <class TTest>
void ExpectPassesSilently()
{
    ScopedMessageBoxScript script;
    TTest test;
    EXPECT_TRUE(test.Test());
    EXPECT_TRUE(script.Shown().empty());
    EXPECT_TRUE(test.GetErrorText().IsEmpty());
}
} // namespace

TEST(StoredTextSelfTests, EveryTestPassesWithoutAMessage)
{
    ExpectPassesSilently<CTest_HTMLToPlainTxt>();
    ExpectPassesSilently<CTest_Test_BezeichnerStr>();
    ExpectPassesSilently<CTest_OnlyOnce>();
    ExpectPassesSilently<CTest_SortMultilineText>();
    ExpectPassesSilently<CTest_StringToStringArray>();
    ExpectPassesSilently<CTest_Shift>();
    ExpectPassesSilently<CTest_TrimLeftSpace>();
    ExpectPassesSilently<CTest_Find>();
    ExpectPassesSilently<CTest_Split>();
}

TEST(StoredTextSelfTests, AreRegisteredUnderTheirNames)
{
    RegisterTextSelfTests();
    const auto& entries = GetRegisteredSelfTests();
    for (const wchar_t* name : {L"Test_HTMLToPlainTxt", L"Test_Test_BezeichnerStr", L"Test_OnlyOnce",
                                L"Test_SortMultilineText", L"Test_StringToStringArray", L"Test_Shift",
                                L"Test_TrimLeftSpace", L"Test_Find", L"Test_Split"})
    {
        auto entry = std::find_if(entries.begin(), entries.end(), [&](const SelfTestEntry& e) { return e.name == name; });
        // Asserted because the entry is dereferenced below; a missing name would leave the end
        // iterator there.
        ASSERT_NE(entry, entries.end()) << ToUTF8(name);
        CString failureText;
        EXPECT_TRUE(entry->run(failureText)) << ToUTF8(name);
    }
}

TEST(StoredTextSelfTests, HTMLToPlainTxtShowsInputExpectedAndReceived)
{
    // Only the middle row is wrong: dropping the tags gives "xy", not "x".
    const TextConversionCase cases[] = {{L"a", L"a"}, {L"<b>x</b>y", L"x"}, {L"z", L"z"}};
    ScopedMessageBoxScript script;
    EXPECT_FALSE(CheckHTMLToPlainTxtCases(cases));
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0],
              CString(L"Test fehlgeschlagen.\nEingabe: <b>x</b>y\nErwartete Ausgabe: x\nErhaltene Ausgabe: xy"));
}

TEST(StoredTextSelfTests, NumberedChecksNameTheFirstFailingCase)
{
    // Works on copies, so that the shared table keeps its right values for other tests. Index 2 is
    // reported as case 3, as the numbering starts at 1.
    LineTextCase onlyOnce[] = {OnlyOnceCases()[0], OnlyOnceCases()[1], OnlyOnceCases()[2]};
    onlyOnce[2].expected = L"falsch";
    {
        ScopedMessageBoxScript script;
        EXPECT_FALSE(CheckOnlyOnceCases(onlyOnce));
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0], CString(L"Testfall 3 fehlgeschlagen: Mit Duplikaten."));
    }

    // With the direction turned round, the stored result no longer fits. The case is passed alone,
    // so the message says 1: numbers follow the cases handed in, not their place in the table.
    SortMultilineTextCase sort = SortMultilineTextCases()[4];
    sort.ascending = !sort.ascending;
    {
        ScopedMessageBoxScript script;
        EXPECT_FALSE(CheckSortMultilineTextCases({&sort, 1}));
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0], CString(L"Testfall 1 fehlgeschlagen: Absteigend."));
    }

    std::vector<StringToStringArrayCase> split(StringToStringArrayCases().begin(), StringToStringArrayCases().end());
    // One field more than the split yields makes the second case fail.
    split[1].fields.push_back(L"zu viel");
    {
        ScopedMessageBoxScript script;
        EXPECT_FALSE(CheckStringToStringArrayCases(split));
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0], CString(L"Testfall 2 fehlgeschlagen: Kein Trennzeichen."));
    }
}
