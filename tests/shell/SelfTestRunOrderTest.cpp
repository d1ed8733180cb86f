/*
 * Checks the fixed run order of the self-tests against a text file, and that ordering a registered
 * list by it drops unlisted and repeated names. The entries made here write their own number into
 * the failure text when run, so a test can tell which of two entries with the same name was kept.
 */
#include "shell/SelfTestRunOrder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{
// A file that cannot be opened gives no lines, which the caller's check of the size reports.
std::vector<CString> FixtureLines()
{
    // Written from the run-order table of the self-tests: one display name per line.
    std::ifstream file(ORVA_TEST_DATA "/shell/selftest_order.txt");
    std::vector<CString> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(FromUTF8(line));
    return lines;
}

SelfTestEntry Named(const CString& name, int mark)
{
    // The mark is captured by value, because the entry runs after this function has returned.
    return {name, [mark](CString& failureText) {
                failureText.Format(L"%d", mark);
                return FALSE;
            }};
}
} // namespace

TEST(SelfTestRunOrder, NamesTheFixtureLineByLine)
{
    const std::vector<CString> fixture = FixtureLines();
    ASSERT_EQ(fixture.size(), 134u);
    const auto order = SelfTestRunOrder();
    ASSERT_EQ(order.size(), fixture.size());
    for (size_t i = 0; i < fixture.size(); ++i)
        EXPECT_EQ(CString(order[i]), fixture[i]) << "line " << i + 1;
}

TEST(SelfTestRunOrder, OrdersTheRegisteredTestsAndLeavesOutUnlistedOnes)
{
    // Entry 2 is not in the run order and entry 5 repeats the name of entry 3, so four of the six
    // remain, with the marks 4, 3, 6 and 1.
    const std::vector<SelfTestEntry> registered = {
        Named(L"Test_ArrayGemischt", 1), Named(L"Test_NotInTheList", 2), Named(L"Test__atof", 3),
        Named(L"Test_PaletteFarbe", 4),  Named(L"Test__atof", 5),         Named(L"Test_Test_BezeichnerStr", 6),
    };
    const std::vector<SelfTestEntry> ordered = OrderSelfTests(registered);
    std::vector<CString> names;
    std::vector<CString> marks;
    for (const SelfTestEntry& entry : ordered)
    {
        names.push_back(entry.name);
        CString mark;
        entry.run(mark);
        marks.push_back(mark);
    }
    EXPECT_EQ(names, (std::vector<CString>{L"Test_PaletteFarbe", L"Test__atof", L"Test_Test_BezeichnerStr",
                                           L"Test_ArrayGemischt"}));
    // Of the two entries named "Test__atof" the first registered runs.
    EXPECT_EQ(marks, (std::vector<CString>{L"4", L"3", L"6", L"1"}));
}
