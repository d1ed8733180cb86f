/*
 * Runs six self tests directly, then registers the system service self tests and runs everything
 * in the registry, expecting success and, for the direct runs, no message box.
 */
#include "foundation/system/paths/DirectorySelfTests.h"
#include "foundation/system/processes/ProcessSelfTests.h"
#include "foundation/system/jobs/ScopeGuardSelfTests.h"
#include "foundation/system/program/SystemServiceSelfTestRegistration.h"

#include "foundation/text/selftest/SelfTestRunner.h"
#include "platform/MessageBox.h"
#include "platform/SelfTestRegistry.h"

#include <gtest/gtest.h>

TEST(SystemServiceSelfTests, AllSixAnswerTrueWithoutAnyMessage)
{
    ScopedMessageBoxScript script;
    EXPECT_TRUE(CTest_ScopeGuard().Test());
    EXPECT_TRUE(CTest_Swap().Test());
    EXPECT_TRUE(CTest_DosCommand().Test());
    EXPECT_TRUE(CTest_Exec().Test());
    EXPECT_TRUE(CTest_Directory().Test());
    EXPECT_TRUE(CTest_RelativePath().Test());
    EXPECT_TRUE(script.Shown().empty());
}

TEST(SystemServiceSelfTests, AreRegisteredOnceUnderTheirDisplayNames)
{
    RegisterSystemServiceSelfTests();
    RegisterSystemServiceSelfTests();
    // Six names are looked for, so a second registration that added its entries again would give
    // 12.
    int found = 0;
    for (const SelfTestEntry& entry : GetRegisteredSelfTests())
        for (const wchar_t* name : {L"Test_ScopeGuard", L"Test_Swap", L"Test_DosCommand", L"Test_Exec",
                                    L"Test_Directory", L"Test_RelativePath"})
            if (entry.name == name)
                ++found;
    EXPECT_EQ(found, 6);
    ScopedMessageBoxScript script;
    // The whole registry is run, so self tests registered earlier in the same process take part
    // and must pass too.
    EXPECT_EQ(RunSelfTests(GetRegisteredSelfTests()), 0);
}
