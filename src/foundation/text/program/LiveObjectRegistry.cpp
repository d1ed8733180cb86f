#include "foundation/text/program/LiveObjectRegistry.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace
{
// The addresses by open addressing in one array, at most half full: no node to allocate
// and free for each record, as a node-based map would, when a project of a hundred
// thousand documents is read or closed.
//
// Changes take a mutex; the question whether an address is live, which the program asks
// far more often and from worker threads too, takes none. A removal, which moves
// addresses back in their run, makes the sequence number odd while it works and even
// again after, and a reader whose probe saw the number change asks again. The slots are
// atomic, so a probe beside a change reads whole addresses; a removal writes them with
// release and a probe reads them with acquire, so a probe that read anything the removal
// wrote finds the number odd or moved on when it looks again. A table grows into a new one
// filled before readers see it. Growing is a change too: the old table, which a reader
// may still be probing, stays in place until the registry goes, but its pages go back to
// the system, so a large project's load does not keep every smaller table it outgrew;
// a probe there meets free slots, and the changed sequence number sends it to ask again.
class LiveAddressTable
{
public:
    void Add(const void* address)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (2 * (m_nUsed + 1) > Size())
            Grow();
        Table& table = *m_pTable.load(std::memory_order_relaxed);
        size_t slot = table.Home(address);
        while (table.At(slot) != nullptr && table.At(slot) != address)
            slot = table.Next(slot);
        if (table.At(slot) == address)
        {
            ++m_extraRegistrations[address];
            return;
        }
        // Filling a free slot moves nothing, so a probe beside it needs no second look.
        table.slots[slot].store(address, std::memory_order_relaxed);
        ++m_nUsed;
    }

    void Remove(const void* address)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Table* table = m_pTable.load(std::memory_order_relaxed);
        const size_t slot = table != nullptr ? table->Find(address) : missing;
        if (slot == missing)
            return;
        const auto extra = m_extraRegistrations.find(address);
        if (extra != m_extraRegistrations.end())
        {
            if (--extra->second == 0)
                m_extraRegistrations.erase(extra);
            return;
        }
        const Change change(*this);
        Vacate(slot);
        --m_nUsed;
    }

    bool Contains(const void* address) const
    {
        // A few tries beside changes; past them the reader waits for the change to end.
        for (int attempt = 0; attempt < 4; ++attempt)
        {
            const unsigned before = m_sequence.load(std::memory_order_acquire);
            if ((before & 1) != 0)
            {
                std::this_thread::yield();
                continue;
            }
            const Table* table = m_pTable.load(std::memory_order_acquire);
            const bool found = table != nullptr && table->Find(address) != missing;
            if (m_sequence.load(std::memory_order_relaxed) == before)
                return found;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        const Table* table = m_pTable.load(std::memory_order_relaxed);
        return table != nullptr && table->Find(address) != missing;
    }

private:
    static constexpr size_t missing = ~size_t(0);

    struct Table
    {
        explicit Table(unsigned bits) : nBits(bits), slots(new std::atomic<const void*>[size_t(1) << bits]()) {}

        size_t Size() const { return size_t(1) << nBits; }
        const void* At(size_t slot) const { return slots[slot].load(std::memory_order_acquire); }
        size_t Next(size_t slot) const { return (slot + 1) & (Size() - 1); }
        size_t Home(const void* address) const
        {
            // Fibonacci hashing: the upper bits of the product spread aligned addresses evenly.
            const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
            return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - nBits));
        }
        // Ends at a free slot, which a table at most half full always has.
        size_t Find(const void* address) const
        {
            for (size_t slot = Home(address);; slot = Next(slot))
            {
                const void* held = At(slot);
                if (held == address)
                    return slot;
                if (held == nullptr)
                    return missing;
            }
        }

        // The slots' whole pages go back to the system; a read there answers a free slot.
        void GiveBackPages() const
        {
            const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
            const auto start = reinterpret_cast<std::uintptr_t>(slots.get());
            const std::uintptr_t first = (start + page - 1) / page * page;
            const std::uintptr_t end = (start + Size() * sizeof(slots[0])) / page * page;
            if (end > first)
                ::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
        }

        const unsigned nBits;
        const std::unique_ptr<std::atomic<const void*>[]> slots; // null: free
    };

    // The odd sequence number for the time of one removal or growth, under the mutex.
    class Change
    {
    public:
        explicit Change(LiveAddressTable& table) : m_table(table)
        {
            m_table.m_sequence.store(m_table.m_sequence.load(std::memory_order_relaxed) + 1,
                                     std::memory_order_relaxed);
        }
        ~Change()
        {
            m_table.m_sequence.store(m_table.m_sequence.load(std::memory_order_relaxed) + 1,
                                     std::memory_order_release);
        }
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        LiveAddressTable& m_table;
    };

    size_t Size() const
    {
        const Table* table = m_pTable.load(std::memory_order_relaxed);
        return table != nullptr ? table->Size() : 0;
    }

    // Empties the slot and moves later addresses of its run back, so that every address
    // stays reachable from its home slot without markers of removed ones.
    void Vacate(size_t hole)
    {
        Table& table = *m_pTable.load(std::memory_order_relaxed);
        for (size_t slot = table.Next(hole); table.At(slot) != nullptr; slot = table.Next(slot))
        {
            const size_t home = table.Home(table.At(slot));
            // An address whose home lies cyclically after the hole, up to its slot, stays.
            const bool stays = hole <= slot ? (hole < home && home <= slot) : (hole < home || home <= slot);
            if (stays)
                continue;
            table.slots[hole].store(table.At(slot), std::memory_order_release);
            hole = slot;
        }
        table.slots[hole].store(nullptr, std::memory_order_release);
    }

    void Grow()
    {
        const Table* old = m_pTable.load(std::memory_order_relaxed);
        auto grown = std::make_unique<Table>(old != nullptr ? old->nBits + 1 : 10);
        for (size_t i = 0; old != nullptr && i < old->Size(); ++i)
        {
            const void* address = old->At(i);
            if (address == nullptr)
                continue;
            size_t slot = grown->Home(address);
            while (grown->At(slot) != nullptr)
                slot = grown->Next(slot);
            grown->slots[slot].store(address, std::memory_order_relaxed);
        }
        const Change change(*this);
        m_pTable.store(grown.get(), std::memory_order_release);
        m_tables.push_back(std::move(grown));
        if (old != nullptr)
            old->GiveBackPages();
    }

    mutable std::mutex m_mutex;
    std::atomic<unsigned> m_sequence{0};
    std::atomic<Table*> m_pTable{nullptr};
    // Every table made, the current one last: readers may still probe an older one.
    std::vector<std::unique_ptr<Table>> m_tables;
    // The registrations of an address beyond its first, which the table holds once; few
    // addresses have any. Under the mutex.
    std::unordered_map<const void*, int> m_extraRegistrations;
    size_t m_nUsed = 0;
};

// A function static, so that records living in static storage can still unregister
// while the program ends.
LiveAddressTable& LiveObjects()
{
    static LiveAddressTable objects;
    return objects;
}
} // namespace

void RegisterLiveObject(const void* object)
{
    if (object != nullptr)
        LiveObjects().Add(object);
}

void UnregisterLiveObject(const void* object)
{
    if (object != nullptr)
        LiveObjects().Remove(object);
}

BOOL IsValidPtr(const void* pointer)
{
    if (pointer == nullptr || reinterpret_cast<std::uintptr_t>(pointer) == ~std::uintptr_t(0))
        return FALSE;
    return LiveObjects().Contains(pointer) ? TRUE : FALSE;
}
