#include "foundation/text/program/LiveObjectRegistry.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace
{
// The addresses with their counts by open addressing in two arrays, at most half full:
// no node to allocate and free for each record, as a node-based map would, when a project
// of a hundred thousand documents is read or closed.
class LiveAddressTable
{
public:
    void Add(const void* address)
    {
        if (2 * (m_nUsed + 1) > m_addresses.size())
            Grow();
        size_t slot = Home(address);
        while (m_addresses[slot] != nullptr && m_addresses[slot] != address)
            slot = Next(slot);
        if (m_addresses[slot] == nullptr)
        {
            m_addresses[slot] = address;
            ++m_nUsed;
        }
        ++m_counts[slot];
    }

    void Remove(const void* address)
    {
        const size_t slot = Find(address);
        if (slot == missing || --m_counts[slot] > 0)
            return;
        Vacate(slot);
        --m_nUsed;
    }

    bool Contains(const void* address) const { return Find(address) != missing; }

private:
    static constexpr size_t missing = ~size_t(0);

    size_t Home(const void* address) const
    {
        // Fibonacci hashing: the upper bits of the product spread aligned addresses evenly.
        const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - m_nBits));
    }

    size_t Next(size_t slot) const { return (slot + 1) & (m_addresses.size() - 1); }

    size_t Find(const void* address) const
    {
        if (m_nUsed == 0)
            return missing;
        for (size_t slot = Home(address); m_addresses[slot] != nullptr; slot = Next(slot))
            if (m_addresses[slot] == address)
                return slot;
        return missing;
    }

    // Empties the slot and moves later addresses of its run back, so that every address
    // stays reachable from its home slot without markers of removed ones.
    void Vacate(size_t hole)
    {
        for (size_t slot = Next(hole); m_addresses[slot] != nullptr; slot = Next(slot))
        {
            const size_t home = Home(m_addresses[slot]);
            // An address whose home lies cyclically after the hole, up to its slot, stays.
            const bool stays = hole <= slot ? (hole < home && home <= slot) : (hole < home || home <= slot);
            if (stays)
                continue;
            m_addresses[hole] = m_addresses[slot];
            m_counts[hole] = m_counts[slot];
            hole = slot;
        }
        m_addresses[hole] = nullptr;
        m_counts[hole] = 0;
    }

    void Grow()
    {
        std::vector<const void*> addresses(m_addresses.empty() ? 1024 : 2 * m_addresses.size(), nullptr);
        std::vector<int> counts(addresses.size(), 0);
        addresses.swap(m_addresses);
        counts.swap(m_counts);
        m_nBits = 0;
        while ((size_t(1) << m_nBits) < m_addresses.size())
            ++m_nBits;
        for (size_t i = 0; i < addresses.size(); ++i)
        {
            if (addresses[i] == nullptr)
                continue;
            size_t slot = Home(addresses[i]);
            while (m_addresses[slot] != nullptr)
                slot = Next(slot);
            m_addresses[slot] = addresses[i];
            m_counts[slot] = counts[i];
        }
    }

    std::vector<const void*> m_addresses; // a power of two in size; null: free
    std::vector<int> m_counts;
    unsigned m_nBits = 0;
    size_t m_nUsed = 0;
};

// Function statics, so that records living in static storage can still unregister
// while the program ends.
std::mutex& RegistryMutex()
{
    static std::mutex mutex;
    return mutex;
}

LiveAddressTable& LiveObjects()
{
    static LiveAddressTable objects;
    return objects;
}
} // namespace

void RegisterLiveObject(const void* object)
{
    if (object == nullptr)
        return;
    std::lock_guard<std::mutex> lock(RegistryMutex());
    LiveObjects().Add(object);
}

void UnregisterLiveObject(const void* object)
{
    if (object == nullptr)
        return;
    std::lock_guard<std::mutex> lock(RegistryMutex());
    LiveObjects().Remove(object);
}

BOOL IsValidPtr(const void* pointer)
{
    if (pointer == nullptr || reinterpret_cast<std::uintptr_t>(pointer) == ~std::uintptr_t(0))
        return FALSE;
    std::lock_guard<std::mutex> lock(RegistryMutex());
    return LiveObjects().Contains(pointer) ? TRUE : FALSE;
}
