#include "platform/PointerIndexMap.h"

#include <algorithm>
#include <new>

namespace
{
// The first table: room for the objects of a small record without growing, and little
// to clear for an archive that writes only a few.
constexpr unsigned firstBits = 10;
// From this size on the table grows fourfold, so that a large archive makes and clears
// fewer tables on its way.
constexpr unsigned fourfoldFromBits = 14;
// Tables and entry lists from this size on are kept for the thread's next table; smaller
// ones come cheaply from the heap.
constexpr size_t sparedFrom = size_t{1} << 16;

template <typename T, typename Free> void Reallocate(std::unique_ptr<T[], Free>& block, size_t count)
{
    void* grown = std::realloc(block.get(), count * sizeof(T));
    if (grown == nullptr)
        throw std::bad_alloc();
    block.release();
    block.reset(static_cast<T*>(grown));
}
} // namespace

thread_local PointerIndexMap::SpareMemory PointerIndexMap::s_spare;

PointerIndexMap::~PointerIndexMap()
{
    if (m_slots.size() >= sparedFrom && m_slots.size() > s_spare.slots.size())
        s_spare.slots = std::move(m_slots);
    if (m_nRoom >= sparedFrom && m_nRoom > s_spare.nRoom)
    {
        s_spare.keys = std::move(m_keys);
        s_spare.indexes = std::move(m_indexes);
        s_spare.nRoom = m_nRoom;
    }
}

DWORD PointerIndexMap::Find(const void* key) const
{
    if (m_slots.empty())
        return 0;
    const DWORD entry = m_slots[Probe(key)];
    return entry != 0 ? m_indexes[entry - 1] : 0;
}

void PointerIndexMap::Insert(const void* key, DWORD index)
{
    Reserve();
    const size_t slot = Probe(key);
    if (m_slots[slot] != 0)
        m_indexes[m_slots[slot] - 1] = index;
    else
        Enter(slot, key, index);
}

void PointerIndexMap::GrowEntries()
{
    // The room counts only once both lists have it.
    const size_t nRoom = std::max<size_t>(2 * m_nRoom, 64);
    if (s_spare.nRoom >= nRoom)
    {
        // The spare lists, taken whole: nothing in them needs clearing.
        std::copy_n(m_keys.get(), m_nEntries, s_spare.keys.get());
        std::copy_n(m_indexes.get(), m_nEntries, s_spare.indexes.get());
        m_keys = std::move(s_spare.keys);
        m_indexes = std::move(s_spare.indexes);
        m_nRoom = s_spare.nRoom;
        s_spare.nRoom = 0;
        return;
    }
    Reallocate(m_keys, nRoom);
    Reallocate(m_indexes, nRoom);
    m_nRoom = nRoom;
}

void PointerIndexMap::GrowSlots()
{
    const unsigned nBits = m_slots.empty()               ? firstBits
                           : m_nBits >= fourfoldFromBits ? m_nBits + 2
                                                         : m_nBits + 1;
    const size_t nSlots = size_t{1} << nBits;
    if (s_spare.slots.size() == nSlots)
    {
        // Taken only at its own size, so that a small table never clears a large one.
        m_slots.swap(s_spare.slots);
        std::vector<DWORD>().swap(s_spare.slots);
        std::fill(m_slots.begin(), m_slots.end(), 0);
    }
    else
        m_slots.assign(nSlots, 0);
    m_nBits = nBits;
    for (size_t entry = 0; entry < m_nEntries; ++entry)
        m_slots[Probe(m_keys[entry])] = static_cast<DWORD>(entry + 1);
}
