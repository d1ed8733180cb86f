// The self-tests the program registers against the fixed run order.

#include "app/ui/ProgramRegistrations.h"
#include "platform/SelfTestRegistry.h"
#include "shell/SelfTestRunOrder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{
// Compares two lists that must agree: the self-tests the program registers and the names in the
// fixed run order. One test looks from the registry to the list, the next from the list to the
// registry, and the last checks the order the runner makes of them.
std::map<std::wstring, int> RegisteredNameCounts()
{
    RegisterProgramClassesAndSelfTests();
    std::map<std::wstring, int> counts;
    // Counting by name keeps a double registration visible, which a plain set would hide.
    for (const SelfTestEntry& entry : GetRegisteredSelfTests())
        ++counts[entry.name.str()];
    return counts;
}
} // namespace

TEST(ProgramSelfTests, EveryRegisteredTestIsListedOnce)
{
    std::set<std::wstring> listed;
    for (const wchar_t* name : SelfTestRunOrder())
        listed.insert(name);
    for (const auto& [name, count] : RegisteredNameCounts())
    {
        EXPECT_TRUE(listed.contains(name)) << "not in the run order: " << ToUTF8(CString(name));
        EXPECT_EQ(count, 1) << ToUTF8(CString(name));
    }
}

TEST(ProgramSelfTests, EveryListedTestIsRegistered)
{
    const std::map<std::wstring, int> registered = RegisteredNameCounts();
    for (const wchar_t* name : SelfTestRunOrder())
    {
        EXPECT_TRUE(registered.contains(name)) << "not registered: " << ToUTF8(CString(name));
    }
}

TEST(ProgramSelfTests, TheRunnerRunsTheRegisteredTestsInTheListedOrder)
{
    const std::map<std::wstring, int> registered = RegisteredNameCounts();
    std::vector<CString> expected;
    // Names without a registration are passed over here, so this test judges the order alone; the
    // test above reports the gaps.
    for (const wchar_t* name : SelfTestRunOrder())
        if (registered.contains(name))
            expected.push_back(name);
    std::vector<CString> running;
    for (const SelfTestEntry& entry : OrderSelfTests(GetRegisteredSelfTests()))
        running.push_back(entry.name);
    EXPECT_EQ(running, expected);
}
