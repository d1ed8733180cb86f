/*
 * Registers the system service self tests, picks the seventeen container tests out of the shared
 * registry and runs them, expecting no failure and no message box.
 */
#include "foundation/system/program/SystemServiceSelfTestRegistration.h"

#include "foundation/text/selftest/SelfTestRunner.h"
#include "platform/MessageBox.h"
#include "platform/SelfTestRegistry.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ContainerSelfTests, SeventeenAreRegisteredOnceInRunOrderAndPass)
{
    // Registered twice on purpose; a repeated entry would make the list of names longer than
    // expected.
    RegisterSystemServiceSelfTests();
    RegisterSystemServiceSelfTests();
    const std::vector<CString> expected = {
        L"Test_CompareObjects",
        L"Test_CopyObjectData",
        L"Test_TestIs",
        L"Test_TestSortedArray",
        L"Test_TestSortString",
        L"Test_IndexedContainer",
        L"Test_LIFO",
        L"Test_Stack",
        L"Test_TestQuickSort",
        L"Test_TestSortObArray",
        L"Test_UniqueTypedArray",
        L"Test_FirstItem",
        L"Test_ItemAt",
        L"Test_Dictionary",
        L"Test_IndexArray",
        L"Test_Unique",
        L"Test_UniqueStr",
    };
    std::vector<SelfTestEntry> ours;
    // The outer loop follows the registry, so the picked entries keep its order and any
    // duplicates, and the comparison below covers order as well as presence.
    for (const SelfTestEntry& entry : GetRegisteredSelfTests())
        for (const CString& name : expected)
            if (entry.name == name)
                ours.push_back(entry);
    std::vector<CString> names;
    for (const SelfTestEntry& entry : ours)
        names.push_back(entry.name);
    EXPECT_EQ(names, expected);

    ScopedMessageBoxScript script;
    EXPECT_EQ(RunSelfTests(ours), 0);
    EXPECT_TRUE(script.Shown().empty());
}
