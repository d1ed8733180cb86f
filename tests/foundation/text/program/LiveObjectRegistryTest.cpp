#include "foundation/text/program/LiveObjectRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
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
