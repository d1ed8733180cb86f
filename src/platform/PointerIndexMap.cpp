#include "platform/PointerIndexMap.h"

#include <algorithm>

namespace
{
// The first table: room for the objects of a small record without growing, and little
// to clear for an archive that writes only a few.
constexpr unsigned firstBits = 10;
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
    m_keys.push_back(key);
    m_indexes.push_back(index);
    m_slots[slot] = static_cast<DWORD>(m_keys.size());
}

void PointerIndexMap::Reserve()
{
    // Both lists grow together here, so that entering cannot fail between them.
    if (m_keys.size() == m_keys.capacity() || m_indexes.size() == m_indexes.capacity())
    {
        const size_t nCapacity = std::max<size_t>(2 * m_keys.size(), 64);
        m_keys.reserve(nCapacity);
        m_indexes.reserve(nCapacity);
    }
    if (2 * (m_keys.size() + 1) <= m_slots.size())
        return;
    const unsigned nBits = m_slots.empty() ? firstBits : m_nBits + 1;
    m_slots.assign(size_t{1} << nBits, 0);
    m_nBits = nBits;
    for (size_t entry = 0; entry < m_keys.size(); ++entry)
        m_slots[Probe(m_keys[entry])] = static_cast<DWORD>(entry + 1);
}
