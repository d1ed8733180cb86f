#include "foundation/text/program/LiveObjectRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <vector>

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
