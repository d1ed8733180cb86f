#include "platform/PointerIndexMap.h"

#include <cstdint>

size_t PointerIndexMap::SlotOf(const void* key) const
{
    // Objects made one after the other lie close together; keeping them in neighbouring
    // slots keeps the lookups of a long run of objects in few cache lines. The higher
    // bits folded in break up regular strides of large power-of-two steps.
    const auto bits = reinterpret_cast<std::uintptr_t>(key) >> 4;
    return (bits ^ (bits >> m_nBits) ^ (bits >> (2 * m_nBits))) & (m_slots.size() - 1);
}

DWORD PointerIndexMap::Find(const void* key) const
{
    if (m_slots.empty())
        return 0;
    for (size_t i = SlotOf(key);; i = (i + 1) & (m_slots.size() - 1))
    {
        if (m_slots[i].key == key)
            return m_slots[i].index;
        if (m_slots[i].key == nullptr)
            return 0;
    }
}

void PointerIndexMap::Insert(const void* key, DWORD index)
{
    if (2 * (m_nUsed + 1) > m_slots.size())
        Grow();
    size_t i = SlotOf(key);
    while (m_slots[i].key != nullptr && m_slots[i].key != key)
        i = (i + 1) & (m_slots.size() - 1);
    if (m_slots[i].key == nullptr)
        ++m_nUsed;
    m_slots[i] = {key, index};
}

void PointerIndexMap::Grow()
{
    std::vector<Slot> old;
    old.swap(m_slots);
    m_nBits = old.empty() ? 6 : m_nBits + 1;
    m_slots.assign(size_t{1} << m_nBits, Slot{});
    m_nUsed = 0;
    for (const Slot& slot : old)
    {
        if (slot.key != nullptr)
            Insert(slot.key, slot.index);
    }
}
