/*
 * Runs small self-test classes through the runner and checks the messages that appear, the number
 * of failures and the cases in which nothing runs at all. An entry made by SelfTestEntryOf ties a
 * class to its display name. ScopedMessageBoxScript records the boxes, so it has to be set up
 * before the run whose messages are counted.
 */
#include "foundation/text/program/CommandLineMock.h"
#include "foundation/text/selftest/SelfTest.h"
#include "foundation/text/selftest/SelfTestRunner.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace
{
// Shared by all tests here and raised by the constructors of CTest_Fake and CTest_Passing, so a
// test that reads it sets it to 0 first.
int g_constructed = 0;

class CTest_Fake : public CSelfTest
{
public:
    CTest_Fake() { ++g_constructed; }
    BOOL Test()
    {
        SetErrorText(L"Testfall 3 fehlgeschlagen: Erwartet 1, Erhalten 2");
        return FALSE;
    }
};

// Shows its box itself and stores no failure text, so the runner has nothing to put on its second
// line.
class CTest_OwnBox : public CSelfTest
{
public:
    BOOL Test()
    {
        AfxMessageBox(L"Eigene Meldung", MB_OK);
        return FALSE;
    }
};

class CTest_Passing : public CSelfTest
{
public:
    CTest_Passing() { ++g_constructed; }
    BOOL Test() { return TRUE; }
};

// The markers would be replaced or lost if the runner used the failure text as a format.
class CTest_PercentText : public CSelfTest
{
public:
    BOOL Test()
    {
        SetErrorText(L"Datei %1 mit %s und %2");
        return FALSE;
    }
};
} // namespace

TEST(SelfTestRunner, AStoredFailureTextGivesExactlyOneMessage)
{
    ScopedMessageBoxScript script;
    EXPECT_EQ(RunSelfTests({SelfTestEntryOf<CTest_Fake>(L"CTest_Fake")}), 1);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0],
              CString(L"Der Test Test_Fake ergab einen Fehler\nTestfall 3 fehlgeschlagen: Erwartet 1, Erhalten 2"));
}

TEST(SelfTestRunner, AnOwnBoxIsFollowedByTheRunnersWithAnEmptySecondLine)
{
    ScopedMessageBoxScript script;
    RunSelfTests({SelfTestEntryOf<CTest_OwnBox>(L"CTest_OwnBox")});
    ASSERT_EQ(script.Shown().size(), 2u);
    EXPECT_EQ(script.Shown()[0], CString(L"Eigene Meldung"));
    EXPECT_EQ(script.Shown()[1], CString(L"Der Test Test_OwnBox ergab einen Fehler\n"));
}

TEST(SelfTestRunner, AFailingTestDoesNotStopTheNext)
{
    ScopedMessageBoxScript script;
    g_constructed = 0;
    const int failures = RunSelfTests({SelfTestEntryOf<CTest_Fake>(L"CTest_Fake"), SelfTestEntryOf<CTest_Passing>(L"CTest_Passing"),
                                       SelfTestEntryOf<CTest_OwnBox>(L"CTest_OwnBox")});
    EXPECT_EQ(failures, 2);
    // CTest_OwnBox does not count itself, so 2 means that the passing test was still built after
    // the failure before it.
    EXPECT_EQ(g_constructed, 2);
    // One box for CTest_Fake, none for the passing test and two for CTest_OwnBox, whose own box
    // comes first; index 2 is therefore the runner's.
    ASSERT_EQ(script.Shown().size(), 3u);
    EXPECT_EQ(script.Shown()[2], CString(L"Der Test Test_OwnBox ergab einen Fehler\n"));
}

TEST(SelfTestRunner, AFailureTextWithMarkersIsShownUnchanged)
{
    ScopedMessageBoxScript script;
    RunSelfTests({SelfTestEntryOf<CTest_PercentText>(L"CTest_PercentText")});
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], CString(L"Der Test Test_PercentText ergab einen Fehler\nDatei %1 mit %s und %2"));
}

TEST(SelfTestRunner, RunsOnlyOnTheWholeOptionTest)
{
    const std::vector<SelfTestEntry> entries = {SelfTestEntryOf<CTest_Passing>(L"CTest_Passing")};
    const struct
    {
        const wchar_t* commandLine;
        BOOL runs;
    } cases[] = {{L"-test", TRUE}, {L"/TEST", TRUE}, {L"datei.orp -Test", TRUE}, {L"-tests", FALSE}, {L"", FALSE}};
    for (const auto& c : cases)
    {
        CCommandLineMock mock(c.commandLine);
        g_constructed = 0;
        // Starts at -1 so that the check below also proves that the count is set to 0 when no test
        // runs.
        int failures = -1;
        EXPECT_EQ(RunSelfTestsOnTestOption(entries, failures), c.runs) << ToUTF8(c.commandLine);
        EXPECT_EQ(g_constructed, c.runs ? 1 : 0) << ToUTF8(c.commandLine);
        EXPECT_EQ(failures, 0);
    }
}

TEST(SelfTestRunner, DisplayNamesLoseOnlyTheLeadingC)
{
    // Just one letter goes: both underscores of "CTest__atof" stay.
    EXPECT_EQ(SelfTestEntryOf<CTest_Passing>(L"CTest__atof").name, CString(L"Test__atof"));
    EXPECT_EQ(SelfTestEntryOf<CTest_Passing>(L"CTest_IsNumber").name, CString(L"Test_IsNumber"));
}

TEST(SelfTest, FailureTextStartsEmpty)
{
    CTest_Passing test;
    EXPECT_TRUE(test.GetErrorText().IsEmpty());
    test.SetErrorText(L"x");
    EXPECT_EQ(test.GetErrorText(), CString(L"x"));
}
