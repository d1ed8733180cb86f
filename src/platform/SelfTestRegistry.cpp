/*
 * Keeps the self-tests in one list, made on first use and held in order of registration.
 */
#include "platform/SelfTestRegistry.h"

namespace
{
std::vector<SelfTestEntry>& Registry()
{
    static std::vector<SelfTestEntry> entries;
    return entries;
}
} // namespace

void RegisterSelfTest(SelfTestEntry entry)
{
    Registry().push_back(std::move(entry));
}

const std::vector<SelfTestEntry>& GetRegisteredSelfTests()
{
    return Registry();
}
