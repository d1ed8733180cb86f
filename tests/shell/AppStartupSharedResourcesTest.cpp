// The start-up seam's steps around the main window.

#include "shell/AppStartup.h"

#include "foundation/text/program/CommandLine.h"
#include "foundation/text/selftest/SelfTest.h"
#include "platform/MessageBox.h"
#include "shell/RecordClipboardFormats.h"
#include "shell/RegisteredMessages.h"

#include <gtest/gtest.h>

namespace appstartup
{
// Raised by the constructor of the self-test below, so it tells whether the runner created the
// test at all.
int g_constructed = 0;

// Stands in for a listed self-test of the program; this test program registers no other.
class CTest_Counting : public CSelfTest
{
public:
    CTest_Counting() { ++g_constructed; }
    BOOL Test() { return TRUE; }
};

void RegisterCountingTestOnce()
{
    // A static local is initialised once per process, so repeated runs of the test do not register
    // the entry again and raise the expected count above 1.
    static const bool registered = [] {
        RegisterSelfTest({L"Test_PaletteFarbe", SelfTestEntryOf<CTest_Counting>(L"CTest_Counting").run});
        return true;
    }();
    (void)registered;
}
} // namespace appstartup

using namespace appstartup;

TEST(AppStartup, TheStepAfterTheMainWindowRunsTheSelfTestsOnlyForTheOptionTest)
{
    RegisterCountingTestOnce();
    struct Case
    {
        std::vector<CString> arguments;
        BOOL runs;
    };
    // The option is a slash or dash followed by "test" in any case, and it must be the whole
    // argument at any position. "-tests", a path ending in "/Test" and a bare "Test" do not count.
    const Case cases[] = {
        {{L"/Test"}, TRUE},      {{L"-test"}, TRUE},          {{}, FALSE},
        {{L"-tests"}, FALSE},    {{L"/home/anna/Test"}, FALSE}, {{L"Test"}, FALSE},
        {{L"projekt.orp", L"/TEST"}, TRUE},
    };
    for (const Case& c : cases)
    {
        SetProgramCommandLine(c.arguments);
        g_constructed = 0;
        // Starts at -1 so that the 0 expected below proves the call writes the result even when no
        // test runs.
        int failures = -1;
        ScopedMessageBoxScript script;
        EXPECT_EQ(RunAfterMainWindow(failures), c.runs) << (c.arguments.empty() ? "" : ToUTF8(c.arguments.back()));
        EXPECT_EQ(g_constructed, c.runs ? 1 : 0);
        EXPECT_EQ(failures, 0);
        EXPECT_TRUE(script.Shown().empty());
    }
    // The command line is global and is emptied for the tests that follow.
    SetProgramCommandLine(std::vector<CString>{});
}

TEST(AppStartup, TheImageListLoadsBetweenTheFormatsAndTheUpperCaseNames)
{
    int loads = 0;
    // Taken before the call, as registering the resources must leave this message number
    // unchanged.
    const UINT selectNext = g_nMsgSelectNext;
    // The callback runs in the middle of the registration: both clipboard formats must already be
    // non-zero when it is called.
    RegisterStartupResources([&loads] {
        ++loads;
        EXPECT_NE(g_cfMappe, 0);
        EXPECT_NE(g_cfVerzeichnis, 0);
    });
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(g_nMsgSelectNext, selectNext);
}
