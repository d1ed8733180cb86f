#pragma once
// The archive's table of the classes and objects it has written or read, pointer to
// index. Open addressing in one array of entry numbers beside the entries in the order
// they came: no node to allocate and free for each object, as a node-based map would,
// and little memory to touch, as objects are entered one after the other in their
// thousands.

#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

class PointerIndexMap
{
public:
    PointerIndexMap() = default;
    // A large table leaves its memory to the thread's next one.
    ~PointerIndexMap();
    PointerIndexMap(const PointerIndexMap&) = delete;
    PointerIndexMap& operator=(const PointerIndexMap&) = delete;

    // The index stored for the pointer, or 0 (no index is 0: 0 is the null object).
    DWORD Find(const void* key) const;
    // Enters the pointer, or gives it the new index: an address freed and made again
    // names the new object.
    void Insert(const void* key, DWORD index);
    // The index stored for the pointer; without one, enters the index that makeIndex
    // answers and answers 0. One probe either way, as an archive asks this of every
    // object it writes. Should makeIndex throw, nothing is entered.
    template <typename MakeIndex> DWORD FindOrInsert(const void* key, MakeIndex makeIndex);

private:
    struct FreeMemory
    {
        void operator()(void* p) const { std::free(p); }
    };

    size_t SlotOf(const void* key) const;
    // The pointer's slot, or the empty slot where it belongs.
    size_t Probe(const void* key) const;
    // Makes room for one more entry.
    void Reserve();
    void GrowEntries();
    void GrowSlots();
    void Enter(size_t slot, const void* key, DWORD index);

    std::vector<DWORD> m_slots; // 2^m_nBits slots, at most half used: entry number + 1, or 0
    unsigned m_nBits = 0;
    // The entries by number. They grow with realloc, which moves large blocks without
    // copying them.
    std::unique_ptr<const void*[], FreeMemory> m_keys;
    std::unique_ptr<DWORD[], FreeMemory> m_indexes;
    size_t m_nEntries = 0;
    size_t m_nRoom = 0;

    // The memory of the largest table this thread has let go of, for the next one: a
    // large table's memory handed out afresh by the system, page by page, costs more
    // than the entries written into it, and a thread that writes one large archive
    // writes others after it.
    struct SpareMemory
    {
        std::vector<DWORD> slots;
        std::unique_ptr<const void*[], FreeMemory> keys;
        std::unique_ptr<DWORD[], FreeMemory> indexes;
        size_t nRoom = 0;
    };
    static thread_local SpareMemory s_spare;
};

inline size_t PointerIndexMap::SlotOf(const void* key) const
{
    // Objects made one after the other lie close together; keeping them in neighbouring
    // slots keeps the lookups of a long run of objects in few cache lines. The higher
    // bits folded in break up regular strides of large power-of-two steps.
    const auto bits = reinterpret_cast<std::uintptr_t>(key) >> 4;
    return (bits ^ (bits >> m_nBits) ^ (bits >> (2 * m_nBits))) & (m_slots.size() - 1);
}

inline size_t PointerIndexMap::Probe(const void* key) const
{
    size_t i = SlotOf(key);
    while (m_slots[i] != 0 && m_keys[m_slots[i] - 1] != key)
        i = (i + 1) & (m_slots.size() - 1);
    return i;
}

inline void PointerIndexMap::Reserve()
{
    if (m_nEntries == m_nRoom)
        GrowEntries();
    if (2 * (m_nEntries + 1) > m_slots.size())
        GrowSlots();
}

inline void PointerIndexMap::Enter(size_t slot, const void* key, DWORD index)
{
    m_keys[m_nEntries] = key;
    m_indexes[m_nEntries] = index;
    m_slots[slot] = static_cast<DWORD>(++m_nEntries);
}

template <typename MakeIndex> DWORD PointerIndexMap::FindOrInsert(const void* key, MakeIndex makeIndex)
{
    Reserve();
    const size_t slot = Probe(key);
    if (m_slots[slot] != 0)
        return m_indexes[m_slots[slot] - 1];
    Enter(slot, key, makeIndex());
    return 0;
}
