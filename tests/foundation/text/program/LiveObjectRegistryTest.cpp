#include "foundation/text/program/LiveObjectRegistry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace
{
// Three threads that ask, until stopped, whether the staying addresses are live and the
// never-registered ones not, each from its own start; they count the wrong answers.
class CheckingReaders
{
public:
    CheckingReaders(std::function<const void*(size_t)> staying, std::function<const void*(size_t)> never,
                    size_t stride)
    {
        for (int r = 0; r < 3; ++r)
            m_threads.emplace_back(
                [this, staying, never, stride, r]
                {
                    ++m_started;
                    for (size_t i = static_cast<size_t>(r) * stride; !m_done.load(); ++i)
                    {
                        if (!IsValidPtr(staying(i)))
                            ++m_wrong;
                        if (IsValidPtr(never(i)))
                            ++m_wrong;
                    }
                });
        while (m_started.load() < 3)
            std::this_thread::yield();
    }

    // The wrong answers of all three, once they stopped.
    int Stop()
    {
        m_done = true;
        for (std::thread& thread : m_threads)
            thread.join();
        m_threads.clear();
        return m_wrong.load();
    }

    ~CheckingReaders()
    {
        if (!m_threads.empty())
            Stop();
    }

private:
    std::atomic<bool> m_done{false};
    std::atomic<int> m_started{0};
    std::atomic<int> m_wrong{0};
    std::vector<std::thread> m_threads;
};
} // namespace

TEST(LiveObjectRegistry, OnlyRegisteredObjectsAreValid)
{
    EXPECT_FALSE(IsValidPtr(nullptr));
    EXPECT_FALSE(IsValidPtr(reinterpret_cast<const void*>(~std::uintptr_t(0))));
    EXPECT_FALSE(IsValidPtr(reinterpret_cast<const void*>(std::uintptr_t(1))));

    auto record = std::make_unique<int>(5);
    const void* address = record.get();
    EXPECT_FALSE(IsValidPtr(address));
    RegisterLiveObject(address);
    EXPECT_TRUE(IsValidPtr(address));
    UnregisterLiveObject(address);
    EXPECT_FALSE(IsValidPtr(address)); // a dangling pointer no longer passes
}

TEST(LiveObjectRegistry, AnAddressRegisteredTwiceStaysLiveUntilBothLeave)
{
    int object = 0;
    RegisterLiveObject(&object);
    RegisterLiveObject(&object);
    UnregisterLiveObject(&object);
    EXPECT_TRUE(IsValidPtr(&object));
    UnregisterLiveObject(&object);
    EXPECT_FALSE(IsValidPtr(&object));
    UnregisterLiveObject(&object); // unknown addresses are ignored
    EXPECT_FALSE(IsValidPtr(&object));
}

TEST(LiveObjectRegistry, ThreadsRegisterConcurrently)
{
    std::vector<int> objects(4000);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&objects, t] {
            for (int i = t * 1000; i < (t + 1) * 1000; ++i)
                RegisterLiveObject(&objects[static_cast<size_t>(i)]);
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int& object : objects)
    {
        EXPECT_TRUE(IsValidPtr(&object));
        UnregisterLiveObject(&object);
    }
}

TEST(LiveObjectRegistry, ManyAddressesComeAndGoInAnyOrder)
{
    // Neighbouring addresses, as records of one load lie, in thousands: the table grows
    // several times, and every removal keeps the addresses after it in their run findable.
    std::vector<std::int64_t> objects(20000);
    std::map<const void*, int> registered;
    std::mt19937 random(91);
    for (int step = 0; step < 200000; ++step)
    {
        const void* address = &objects[random() % objects.size()];
        if (random() % 3 != 0)
        {
            RegisterLiveObject(address);
            ++registered[address];
        }
        else if (registered.count(address) != 0)
        {
            UnregisterLiveObject(address);
            if (--registered[address] == 0)
                registered.erase(address);
        }
    }
    for (std::int64_t& object : objects)
        ASSERT_EQ(IsValidPtr(&object), registered.count(&object) != 0) << &object - objects.data();
    // Leaving in the order they came, which empties long runs from their start.
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const auto found = registered.find(&objects[i]);
        for (int count = found != registered.end() ? found->second : 0; count > 0; --count)
            UnregisterLiveObject(&objects[i]);
        if (found != registered.end())
            registered.erase(found);
        ASSERT_FALSE(IsValidPtr(&objects[i]));
        if (i % 1000 != 0)
            continue;
        for (const auto& entry : registered)
            ASSERT_TRUE(IsValidPtr(entry.first)) << i;
    }
    for (std::int64_t& object : objects)
        ASSERT_FALSE(IsValidPtr(&object));
}

TEST(LiveObjectRegistry, ReadersSeeEveryLiveObjectWhileOthersComeAndGo)
{
    // Readers ask without the registry's lock. Beside them other addresses are registered,
    // which grows the table, and removed, which moves the addresses after them back in
    // their runs: an address live the whole time passes on every question, one never
    // registered never. Live and coming addresses alternate, so that their runs mix.
    std::vector<std::int64_t> objects(3 * 20000);
    const auto staying = [&](size_t i) { return &objects[3 * (i % 20000)]; };
    const auto coming = [&](size_t i) { return &objects[3 * (i % 20000) + 1]; };
    const auto never = [&](size_t i) { return &objects[3 * (i % 20000) + 2]; };
    for (size_t i = 0; i < 20000; ++i)
        RegisterLiveObject(staying(i));
    CheckingReaders readers(staying, never, 7919);
    for (int round = 0; round < 10; ++round)
    {
        for (size_t i = 0; i < 20000; ++i)
            RegisterLiveObject(coming(i));
        for (size_t i = 0; i < 20000; ++i)
            UnregisterLiveObject(coming(i));
    }
    EXPECT_EQ(readers.Stop(), 0);
    for (size_t i = 0; i < 20000; ++i)
        UnregisterLiveObject(staying(i));
}

TEST(LiveObjectRegistry, ReadersSeeEveryLiveObjectWhileTheTableGrowsAndGivesBackItsOldRoom)
{
    // Many addresses come in while readers ask, so that the table grows several times
    // under them and gives back the pages of each table it outgrew, which a reader may
    // still be probing: an address live the whole time passes on every question, one
    // never registered never.
    constexpr size_t stayingCount = 500;
    constexpr size_t comingCount = 300000;
    std::vector<std::int64_t> staying(stayingCount);
    std::vector<std::int64_t> never(stayingCount);
    std::vector<std::int64_t> coming(comingCount);
    for (std::int64_t& object : staying)
        RegisterLiveObject(&object);
    CheckingReaders readers([&](size_t i) -> const void* { return &staying[i % stayingCount]; },
                            [&](size_t i) -> const void* { return &never[i % stayingCount]; }, 101);
    for (std::int64_t& object : coming)
        RegisterLiveObject(&object);
    EXPECT_EQ(readers.Stop(), 0);
    for (std::int64_t& object : coming)
        ASSERT_TRUE(IsValidPtr(&object));
    for (std::int64_t& object : coming)
        UnregisterLiveObject(&object);
    for (std::int64_t& object : staying)
        UnregisterLiveObject(&object);
    for (std::int64_t& object : staying)
        ASSERT_FALSE(IsValidPtr(&object));
}
