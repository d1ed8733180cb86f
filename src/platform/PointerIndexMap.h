#pragma once
// The storing archive's table of the classes and objects it has written, pointer to
// index. Open addressing in one array: no node to allocate and free for each object
// written, as a node-based map would.

#include "platform/WinTypes.h"

#include <cstddef>
#include <vector>

class PointerIndexMap
{
public:
    // The index stored for the pointer, or 0 (no index is 0: 0 is the null object).
    DWORD Find(const void* key) const;
    // Enters the pointer, or gives it the new index: an address freed and made again
    // names the new object.
    void Insert(const void* key, DWORD index);

private:
    struct Slot
    {
        const void* key = nullptr;
        DWORD index = 0;
    };

    size_t SlotOf(const void* key) const;
    void Grow();

    std::vector<Slot> m_slots; // 2^m_nBits slots, at most half used
    unsigned m_nBits = 0;
    size_t m_nUsed = 0;
};
