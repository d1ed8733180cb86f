/*
 * Runs ParseBridgeOptions over a table of argument lists and compares the result with an expected
 * BridgeOptions. A single test walks the table, so another reading rule is covered by adding a
 * row. All seven fields are checked for each row and with non-fatal expectations, so one wrong
 * field does not hide the others.
 */
#include "bridge/BridgeOptions.h"

#include <gtest/gtest.h>

namespace
{
struct OptionCase
{
    const char* name;
    std::vector<std::string> arguments;
    BridgeOptions expected;
};

// The values are passed on by position, so swapping two neighbours of one type, such as source and
// outDir, would still compile.
BridgeOptions Options(bool select, bool acquire, std::uint64_t parent, std::uint32_t parentProcess, std::string source,
                      std::string outDir, std::string info)
{
    return {select, acquire, parent, parentProcess, std::move(source), std::move(outDir), std::move(info)};
}

// The two large numbers probe the limits: 18446744073709551615 is the largest 64-bit value and
// must survive whole, while 4294967297 is one more than 32 bits can count, so plain truncation
// would give 1 instead of the expected 4294967295.
const OptionCase g_cases[] = {
    {"nothing", {}, Options(false, false, 0, 0, "", "", "")},
    {"info as the last element is ignored", {"--select", "--info"}, Options(true, false, 0, 0, "", "", "")},
    {"both modes", {"--select", "--acquire"}, Options(true, true, 0, 0, "", "", "")},
    {"a parent that is no number", {"--acquire", "--parent", "abc"}, Options(false, true, 0, 0, "", "", "")},
    {"a repeated source keeps the last",
     {"--select", "--source", "a", "--source", "b"},
     Options(true, false, 0, 0, "b", "", "")},
    {"names are case-sensitive", {"--SELECT", "--Info", "x"}, Options(false, false, 0, 0, "", "", "")},
    {"a value is taken, not read as an option",
     {"--source", "--acquire", "--info", "/w/info.txt"},
     Options(false, false, 0, 0, "--acquire", "", "/w/info.txt")},
    {"unknown elements are skipped",
     {"x", "--acquire", "-y", "--out-dir", "/w", "--parent", "18446744073709551615", "--parent-process", "4242"},
     Options(false, true, 18446744073709551615ull, 4242, "", "/w", "")},
    {"too large a process id is the largest", {"--parent-process", "4294967297"}, Options(false, false, 0, 4294967295u, "", "", "")},
};
} // namespace

TEST(BridgeOptions, ElementsAreReadByTheirExactNames)
{
    for (const OptionCase& entry : g_cases)
    {
        SCOPED_TRACE(entry.name);
        const BridgeOptions options = ParseBridgeOptions(entry.arguments);
        EXPECT_EQ(options.select, entry.expected.select);
        EXPECT_EQ(options.acquire, entry.expected.acquire);
        EXPECT_EQ(options.parent, entry.expected.parent);
        EXPECT_EQ(options.parentProcess, entry.expected.parentProcess);
        EXPECT_EQ(options.source, entry.expected.source);
        EXPECT_EQ(options.outDir, entry.expected.outDir);
        EXPECT_EQ(options.info, entry.expected.info);
    }
}
