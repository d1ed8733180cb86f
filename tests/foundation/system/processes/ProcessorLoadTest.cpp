/*
 * Checks the processor load worked out from two texts in the style of /proc/stat, then the load of
 * the running machine, and last the registration of the matching self test. The fixed texts cover
 * exact percentages and unusable readings, while the live value can only be checked for its range.
 */
#include "foundation/system/processes/ProcessorLoad.h"
#include "foundation/system/processes/ProcessorLoadSelfTestRegistration.h"
#include "foundation/system/processes/ProcessorLoadSelfTests.h"

#include "platform/SelfTestRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ProcessorLoad, IsTheBusyShareBetweenTwoReadings)
{
    // In the first row the sum of the counters rises from 1000 to 1200 and idle from 800 to 900,
    // so 100 of 200 ticks were busy: 50. Readings that are missing, too short, unchanged or
    // running backwards give 0.
    const struct
    {
        const char* before;
        const char* after;
        int expected;
    } cases[] = {
        // user nice system idle iowait irq softirq steal guest guest_nice
        {"cpu  100 0 100 800 0 0 0 0 0 0\ncpu0 1 1 1 1\n", "cpu  150 0 150 900 0 0 0 0 0 0\n", 50},
        {"cpu  0 0 0 0 0 0 0 0 0 0\n", "cpu  0 0 0 1000 0 0 0 0 0 0\n", 0},
        {"cpu  0 0 0 0 0\n", "cpu  70 0 0 20 10\n", 70}, // iowait is waiting, not work
        {"cpu  0 0 0 0 0 0 0 0 0 0\n", "cpu  0 0 0 0 0 0 0 300 0 0\n", 100},
        {"cpu  1 2 3 4\n", "cpu  1 2 3 4\n", 0}, // no time passed
        {"cpu  5 5 5 5\n", "cpu  1 1 1 1\n", 0}, // counters went back
        {"", "cpu  1 1 1 1\n", 0},
        {"intr 5\n", "intr 6\n", 0},
        {"cpu  1 2\n", "cpu  3 4\n", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProcessorLoadBetween(c.before, c.after), c.expected) << c.before << " / " << c.after;
}

TEST(ProcessorLoad, TheMachinesLoadLiesInZeroToHundred)
{
    const int load = GetCPU();
    EXPECT_GE(load, 0);
    EXPECT_LE(load, 100);
}

TEST(ProcessorLoad, TheSelfTestIsRegisteredAndPasses)
{
    EXPECT_TRUE(CTest_TestGetCPU().Test());
    RegisterProcessorLoadSelfTests();
    // The second call must add nothing, which the count of 1 below confirms.
    RegisterProcessorLoadSelfTests();
    const auto& entries = GetRegisteredSelfTests();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const SelfTestEntry& entry) { return entry.name == L"Test_TestGetCPU"; }),
              1);
    auto entry = std::find_if(entries.begin(), entries.end(),
                              [](const SelfTestEntry& e) { return e.name == L"Test_TestGetCPU"; });
    // Stops the test before the iterator is dereferenced if the entry was not found.
    ASSERT_NE(entry, entries.end());
    CString failureText;
    EXPECT_TRUE(entry->run(failureText));
}
