#pragma once
// The bridge's command line: names compared exactly and case-sensitively, a value option
// takes the next element (and is ignored as the last one), unknown elements are ignored
// and a repeated option overwrites the earlier value.

#include <cstdint>
#include <string>
#include <vector>

struct BridgeOptions
{
    bool select = false;
    bool acquire = false;
    // The main window; in acquire mode not 0 means: report the pages.
    std::uint64_t parent = 0;
    // The main program's process; its end ends a running scan.
    std::uint32_t parentProcess = 0;
    std::string source;
    std::string outDir;
    // Empty: no info file is written.
    std::string info;
};

// arguments without the program's own path.
BridgeOptions ParseBridgeOptions(const std::vector<std::string>& arguments);
