/*
 * Reads the arguments from left to right into options that start at their defaults. The two flags
 * are tested first, since they need no following element.
 */
#include "bridge/BridgeOptions.h"

#include <cstdlib>

namespace
{
// Unsigned decimal without validation: text that is no number gives 0.
std::uint64_t ParseUnsigned(const std::string& text)
{
    // Leading digits count, so 12ab gives 12.
    return std::strtoull(text.c_str(), nullptr, 10);
}
} // namespace

BridgeOptions ParseBridgeOptions(const std::vector<std::string>& arguments)
{
    BridgeOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        // A value is taken whatever it looks like: after --source, the element --select becomes
        // the source and does not set the flag. The index moves past it, so it is not read again
        // as a name.
        const std::string& name = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (name == "--select")
            options.select = true;
        else if (name == "--acquire")
            options.acquire = true;
        else if (!hasValue)
            continue;
        else if (name == "--parent")
            options.parent = ParseUnsigned(arguments[++i]);
        else if (name == "--parent-process")
        {
            // Too large a number reads as the largest, as a 32-bit conversion answers.
            const std::uint64_t value = ParseUnsigned(arguments[++i]);
            options.parentProcess = value > UINT32_MAX ? UINT32_MAX : std::uint32_t(value);
        }
        else if (name == "--source")
            options.source = arguments[++i];
        else if (name == "--out-dir")
            options.outDir = arguments[++i];
        else if (name == "--info")
            options.info = arguments[++i];
    }
    return options;
}
