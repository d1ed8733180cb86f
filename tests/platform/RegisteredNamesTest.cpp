/*
 * Checks the numbers given to registered names. Window messages and clipboard formats draw on one
 * shared table, which compares names without regard to case, numbers them in the order of first
 * registration and can give the first spelling back. Zero stands for a refused name.
 */
#include "platform/RegisteredNames.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

// The table is one per process and other tests register names too, so these tests
// use names of their own and compare numbers, not fixed values.

TEST(RegisteredNames, OneNameGivesOneNumberWhateverItsCase)
{
    const UINT first = RegisterWindowMessageW(L"RegisteredNamesTest_ReturnPressed");
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_EQ(RegisterWindowMessageW(L"REGISTEREDNAMESTEST_RETURNPRESSED"), first);
    EXPECT_EQ(RegisterClipboardFormatW(L"registerednamestest_returnpressed"), first);
    // The first spelling is the name.
    EXPECT_EQ(GetRegisteredName(first), CString(L"RegisteredNamesTest_ReturnPressed"));
}

TEST(RegisteredNames, NumbersFollowTheOrderOfFirstRegistration)
{
    const UINT a = RegisterClipboardFormatW(L"RegisteredNamesTest_A_xml");
    const UINT b = RegisterClipboardFormatW(L"RegisteredNamesTest_B_xml");
    // Neighbouring numbers need nothing else to register a name between the two calls. On a
    // repeated run in the same process both names are already known and keep their distance of
    // one.
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(RegisterClipboardFormatW(L"RegisteredNamesTest_A_xml"), a);
    EXPECT_EQ(GetRegisteredName(b), CString(L"RegisteredNamesTest_B_xml"));
}

TEST(RegisteredNames, RefusesTheEmptyNameAndKnowsNoOtherNumber)
{
    EXPECT_EQ(RegisterClipboardFormatW(L""), 0u);
    // A null name is refused just like an empty one.
    EXPECT_EQ(RegisterWindowMessageW(nullptr), 0u);
    EXPECT_EQ(GetRegisteredName(0), CString());
    EXPECT_EQ(GetRegisteredName(13), CString());
    // Lies inside the range of valid numbers but has not been given out, so it has no name either.
    EXPECT_EQ(GetRegisteredName(0xFFFF), CString());
}

TEST(RegisteredNames, ThreadsRegisteringTheSameNamesGetTheSameNumbers)
{
    constexpr int Threads = 8;
    constexpr int Names = 50;
    std::vector<std::vector<UINT>> numbers(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
    {
        threads.emplace_back([t, &numbers] {
            for (int n = 0; n < Names; ++n)
            {
                CString name;
                name.Format(L"RegisteredNamesTest_Thread_%d", n);
                // Each thread appends only to its own inner vector, and the outer one got its full
                // size before the first thread started, so the test needs no lock of its own.
                numbers[t].push_back(RegisterClipboardFormatW(name));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 1; t < Threads; ++t)
        EXPECT_EQ(numbers[t], numbers[0]);
    // Equal lists alone would also pass if every name got the same number; the set shows 50
    // different ones.
    EXPECT_EQ(std::set<UINT>(numbers[0].begin(), numbers[0].end()).size(), static_cast<size_t>(Names));
}
