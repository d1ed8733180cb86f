#include "platform/PointerIndexMap.h"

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
    return m_slots[Probe(key)].index;
}

void PointerIndexMap::Insert(const void* key, DWORD index)
{
    if (2 * (m_nUsed + 1) > m_slots.size())
        Grow();
    Slot& slot = m_slots[Probe(key)];
    if (slot.key == nullptr)
        ++m_nUsed;
    slot = {key, index};
}

void PointerIndexMap::Grow()
{
    std::vector<Slot> old;
    old.swap(m_slots);
    m_nBits = old.empty() ? firstBits : m_nBits + 1;
    m_slots.assign(size_t{1} << m_nBits, Slot{});
    for (const Slot& slot : old)
    {
        if (slot.key != nullptr)
            m_slots[Probe(slot.key)] = slot;
    }
}
