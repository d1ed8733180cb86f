/*
 * Counts the analysis results made and freed while a CountedResults object lives. An observer
 * notes the address of each result made, and the replaced delete operators look up each freed
 * address among those noted. The counts are shared by the whole program and start again with each
 * new object, so two of them must not overlap.
 */
#include "ResultCounting.h"

#include "ai/KiAnalysisRuns.h"
#include "support/core/WaitBound.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <new>
#include <thread>

namespace
{
// Fixed storage: a free must not allocate, and a lock held here must not be taken again.
struct LiveResults
{
    std::mutex mutex;
    std::array<const void*, 256> addresses{};
    int made = 0;
    int freed = 0;
};

LiveResults& Live()
{
    static LiveResults live;
    return live;
}

std::atomic<bool> g_bCounting{false};

void NoteMade(const void* pResult)
{
    LiveResults& live = Live();
    std::lock_guard lock(live.mutex);
    ++live.made;
    for (const void*& slot : live.addresses)
        if (slot == nullptr)
        {
            slot = pResult;
            return;
        }
    std::abort(); // more results alive at once than any test makes
}

void NoteFreed(const void* pMemory) noexcept
{
    // Leaves without taking the lock outside a count, as nearly all of the program's frees come
    // through here.
    if (pMemory == nullptr || !g_bCounting.load())
        return;
    LiveResults& live = Live();
    std::lock_guard lock(live.mutex);
    for (const void*& slot : live.addresses)
        if (slot == pMemory)
        {
            // The slot is emptied because the heap may give the same address to some other object,
            // whose free must not count.
            slot = nullptr;
            ++live.freed;
            return;
        }
}

void* Allocate(std::size_t size)
{
    // malloc may return null for a size of 0, but operator new has to return a pointer.
    if (size == 0)
        size = 1;
    for (;;)
    {
        if (void* pMemory = std::malloc(size))
            return pMemory;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr)
            throw std::bad_alloc();
        // The handler may make memory available, so the request is tried again; it can leave the
        // loop by throwing.
        handler();
    }
}

void* AllocateNoThrow(std::size_t size) noexcept
{
    try
    {
        return Allocate(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void Release(void* pMemory) noexcept
{
    // Noted before the memory goes back; afterwards another thread could already hold a new result
    // at this address.
    NoteFreed(pMemory);
    std::free(pMemory);
}
} // namespace

// The program's replaceable allocation functions, all on malloc and free, so each free
// passes through Release. The aligned forms keep the library's own pair.
void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return AllocateNoThrow(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return AllocateNoThrow(size);
}
void operator delete(void* pMemory) noexcept
{
    Release(pMemory);
}
void operator delete[](void* pMemory) noexcept
{
    Release(pMemory);
}
void operator delete(void* pMemory, std::size_t) noexcept
{
    Release(pMemory);
}
void operator delete[](void* pMemory, std::size_t) noexcept
{
    Release(pMemory);
}
void operator delete(void* pMemory, const std::nothrow_t&) noexcept
{
    Release(pMemory);
}
void operator delete[](void* pMemory, const std::nothrow_t&) noexcept
{
    Release(pMemory);
}

CountedResults::CountedResults()
{
    {
        // The lock ends with this block, before the observer is set, since a free during that step
        // would take the same mutex.
        LiveResults& live = Live();
        std::lock_guard lock(live.mutex);
        live.addresses.fill(nullptr);
        live.made = 0;
        live.freed = 0;
    }
    g_bCounting = true;
    ObserveKiAnalysisResultsForTests([](const CKiAnalysisResult* pResult) { NoteMade(pResult); });
}

CountedResults::~CountedResults()
{
    // The observer goes first, so that no result is noted whose free would no longer be counted.
    ObserveKiAnalysisResultsForTests({});
    g_bCounting = false;
}

int CountedResults::Made() const
{
    LiveResults& live = Live();
    std::lock_guard lock(live.mutex);
    return live.made;
}

int CountedResults::Freed() const
{
    LiveResults& live = Live();
    std::lock_guard lock(live.mutex);
    return live.freed;
}

bool CountedResults::WaitUntilAllFreed() const
{
    // True at once when no result was made, as both counts are then 0.
    return WaitUntil([this] { return Freed() == Made(); });
}
