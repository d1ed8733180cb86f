#pragma once
// The storing archive's table of the classes and objects it has written, pointer to
// index. Open addressing in one array: no node to allocate and free for each object
// written, as a node-based map would.

#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class PointerIndexMap
{
public:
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
    struct Slot
    {
        const void* key = nullptr;
        DWORD index = 0;
    };

    size_t SlotOf(const void* key) const;
    // The pointer's slot, or the empty slot where it belongs.
    size_t Probe(const void* key) const;
    void Grow();

    std::vector<Slot> m_slots; // 2^m_nBits slots, at most half used
    unsigned m_nBits = 0;
    size_t m_nUsed = 0;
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
    while (m_slots[i].key != key && m_slots[i].key != nullptr)
        i = (i + 1) & (m_slots.size() - 1);
    return i;
}

template <typename MakeIndex> DWORD PointerIndexMap::FindOrInsert(const void* key, MakeIndex makeIndex)
{
    if (2 * (m_nUsed + 1) > m_slots.size())
        Grow();
    Slot& slot = m_slots[Probe(key)];
    if (slot.key == key)
        return slot.index;
    slot.index = makeIndex();
    slot.key = key;
    ++m_nUsed;
    return 0;
}
