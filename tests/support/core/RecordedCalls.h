#pragma once
// What recording stand-ins of desktop programs (xdg-open and the like) wrote: each call
// writes its arguments into a file of its own in one folder, first as "<pid>.tmp" and
// then renamed, so a file without that ending is whole.

#include "WaitBound.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The calls written so far, once there is at least one (none when the wait's bound passed).
inline std::vector<std::string> WaitForRecordedCalls(const std::filesystem::path& folder)
{
    std::vector<std::string> calls;
    WaitUntil(
        [&]
        {
            std::error_code missing;
            for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
                if (entry.path().extension() != ".tmp")
                {
                    std::ifstream file(entry.path(), std::ios::binary);
                    calls.emplace_back(std::istreambuf_iterator<char>(file),
                                       std::istreambuf_iterator<char>());
                }
            return !calls.empty();
        });
    return calls;
}
