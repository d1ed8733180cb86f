#include "foundation/text/program/LiveObjectRegistry.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace
{
// Function statics, so that records living in static storage can still unregister
// while the program ends.
std::mutex& RegistryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unordered_map<const void*, int>& LiveObjects()
{
    static std::unordered_map<const void*, int> objects;
    return objects;
}
} // namespace

void RegisterLiveObject(const void* object)
{
    if (object == nullptr)
        return;
    std::lock_guard<std::mutex> lock(RegistryMutex());
    ++LiveObjects()[object];
}

void UnregisterLiveObject(const void* object)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    auto found = LiveObjects().find(object);
    if (found != LiveObjects().end() && --found->second == 0)
        LiveObjects().erase(found);
}

BOOL IsValidPtr(const void* pointer)
{
    if (pointer == nullptr || reinterpret_cast<std::uintptr_t>(pointer) == ~std::uintptr_t(0))
        return FALSE;
    std::lock_guard<std::mutex> lock(RegistryMutex());
    return LiveObjects().count(pointer) != 0 ? TRUE : FALSE;
}
