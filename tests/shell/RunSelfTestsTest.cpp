/*
 * Runs the self-test runner on small tests that pass, fail or throw, and compares the message
 * boxes it asked for. ScopedMessageBoxScript gives back their texts and types. Each small test
 * counts its construction in g_constructed, which shows that the runner went on to the end of the
 * list; the counter is shared, so the test that reads it sets it to zero first.
 */
#include "shell/RunSelfTests.h"

#include "foundation/text/selftest/SelfTest.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace runselftests
{
int g_constructed = 0;

class CTest_Passing : public CSelfTest
{
public:
    CTest_Passing() { ++g_constructed; }
    BOOL Test() { return TRUE; }
};

class CTest_Fails : public CSelfTest
{
public:
    CTest_Fails() { ++g_constructed; }
    BOOL Test()
    {
        SetErrorText(L"Testfall 3: Erwartet 1, Erhalten 2");
        return FALSE;
    }
};

// Markers and format codes in a failure text are the text, not a pattern.
class CTest_Percent : public CSelfTest
{
public:
    CTest_Percent() { ++g_constructed; }
    BOOL Test()
    {
        SetErrorText(L"100% von %1 mit %s und %2");
        return FALSE;
    }
};

// The text of what() becomes the second line of the box.
class CTest_ThrowsStandard : public CSelfTest
{
public:
    CTest_ThrowsStandard() { ++g_constructed; }
    BOOL Test() { throw std::runtime_error("Index außerhalb"); }
};

// Thrown as a pointer, the MFC way, so a handler for std::exception does not catch it; the box
// shows the exception's own message.
class CTest_ThrowsFramework : public CSelfTest
{
public:
    CTest_ThrowsFramework() { ++g_constructed; }
    BOOL Test() { throw new CMemoryException; }
};

// An int carries no message, so the box text ends right after the line break.
class CTest_ThrowsOther : public CSelfTest
{
public:
    CTest_ThrowsOther() { ++g_constructed; }
    BOOL Test() { throw 42; }
};
} // namespace runselftests

using namespace runselftests;

TEST(RunSelfTests, ShowsOneOkBoxPerFailureInRunOrderAndGoesOnAfterAThrow)
{
    g_constructed = 0;
    ScopedMessageBoxScript script;
    // Five of the seven entries fail or throw. The passing one at the end is constructed only if
    // the run survives the three throws.
    const int failures = RunSelfTestList({
        SelfTestEntryOf<CTest_Passing>(L"CTest_Passing"),
        SelfTestEntryOf<CTest_Fails>(L"CTest_Fails"),
        SelfTestEntryOf<CTest_ThrowsStandard>(L"CTest_ThrowsStandard"),
        SelfTestEntryOf<CTest_Percent>(L"CTest_Percent"),
        SelfTestEntryOf<CTest_ThrowsFramework>(L"CTest_ThrowsFramework"),
        SelfTestEntryOf<CTest_ThrowsOther>(L"CTest_ThrowsOther"),
        SelfTestEntryOf<CTest_Passing>(L"CTest_Passing"),
    });
    EXPECT_EQ(failures, 5);
    EXPECT_EQ(g_constructed, 7);
    // The box leaves out the leading C of the entry's name: "CTest_Fails" is shown as
    // "Test_Fails". Passing entries have no line here.
    const std::vector<CString> expected = {
        L"Der Test Test_Fails ergab einen Fehler\nTestfall 3: Erwartet 1, Erhalten 2",
        L"Der Test Test_ThrowsStandard ergab einen Fehler\nIndex außerhalb",
        L"Der Test Test_Percent ergab einen Fehler\n100% von %1 mit %s und %2",
        L"Der Test Test_ThrowsFramework ergab einen Fehler\nNicht genügend Arbeitsspeicher.",
        L"Der Test Test_ThrowsOther ergab einen Fehler\n",
    };
    EXPECT_EQ(script.Shown(), expected);
    EXPECT_EQ(script.ShownTypes(), std::vector<UINT>(expected.size(), MB_OK));
}

TEST(RunSelfTests, PassingTestsShowNothing)
{
    ScopedMessageBoxScript script;
    EXPECT_EQ(RunSelfTestList({SelfTestEntryOf<CTest_Passing>(L"CTest_Passing"),
                               SelfTestEntryOf<CTest_Passing>(L"CTest_Passing")}),
              0);
    EXPECT_TRUE(script.Shown().empty());
}
