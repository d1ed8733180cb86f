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

template <typename T, typename Free> void Reallocate(std::unique_ptr<T[], Free>& block, size_t count)
{
    void* grown = std::realloc(block.get(), count * sizeof(T));
    if (grown == nullptr)
        throw std::bad_alloc();
    block.release();
    block.reset(static_cast<T*>(grown));
}
} // namespace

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

void PointerIndexMap::Enter(size_t slot, const void* key, DWORD index)
{
    m_keys[m_nEntries] = key;
    m_indexes[m_nEntries] = index;
    m_slots[slot] = static_cast<DWORD>(++m_nEntries);
}

void PointerIndexMap::GrowEntries()
{
    // The room counts only once both lists have it.
    const size_t nRoom = std::max<size_t>(2 * m_nRoom, 64);
    Reallocate(m_keys, nRoom);
    Reallocate(m_indexes, nRoom);
    m_nRoom = nRoom;
}

void PointerIndexMap::GrowSlots()
{
    const unsigned nBits = m_slots.empty()               ? firstBits
                           : m_nBits >= fourfoldFromBits ? m_nBits + 2
                                                         : m_nBits + 1;
    m_slots.assign(size_t{1} << nBits, 0);
    m_nBits = nBits;
    for (size_t entry = 0; entry < m_nEntries; ++entry)
        m_slots[Probe(m_keys[entry])] = static_cast<DWORD>(entry + 1);
}
