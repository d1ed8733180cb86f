#include "platform/PointerIndexMap.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PointerIndexMap, FindsEveryEntryAcrossGrowthAndAnswersZeroForOthers)
{
    // Addresses in steps of 16 and of large powers of two, which a plain mask would pile up.
    std::vector<char> block(1 << 20);
    std::vector<const void*> keys;
    for (size_t i = 0; i < 5000; ++i)
        keys.push_back(block.data() + 16 * i);
    for (size_t i = 1; i < 64; ++i)
        keys.push_back(block.data() + 16 * 5000 + (i << 12));
    PointerIndexMap map;
    EXPECT_EQ(map.Find(keys[0]), 0u);
    for (size_t i = 0; i < keys.size(); ++i)
        map.Insert(keys[i], static_cast<DWORD>(i + 1));
    for (size_t i = 0; i < keys.size(); ++i)
        ASSERT_EQ(map.Find(keys[i]), i + 1) << i;
    EXPECT_EQ(map.Find(block.data() + 8), 0u);
    EXPECT_EQ(map.Find(nullptr), 0u);
}

TEST(PointerIndexMap, AnAddressEnteredAgainNamesItsNewIndex)
{
    int object = 0;
    PointerIndexMap map;
    map.Insert(&object, 3);
    map.Insert(&object, 9);
    EXPECT_EQ(map.Find(&object), 9u);
}

TEST(PointerIndexMap, FindOrInsertEntersOnceAndEntersNothingWhenTheIndexFails)
{
    std::vector<int> objects(3000);
    PointerIndexMap map;
    for (size_t i = 0; i < objects.size(); ++i)
        ASSERT_EQ(map.FindOrInsert(&objects[i], [&] { return static_cast<DWORD>(i + 1); }), 0u) << i;
    for (size_t i = 0; i < objects.size(); ++i)
        ASSERT_EQ(map.FindOrInsert(&objects[i], [] { return DWORD{99}; }), i + 1) << i;
    int other = 0;
    EXPECT_THROW(map.FindOrInsert(&other, []() -> DWORD { throw 1; }), int);
    EXPECT_EQ(map.Find(&other), 0u);
    EXPECT_EQ(map.FindOrInsert(&other, [] { return DWORD{7}; }), 0u);
    EXPECT_EQ(map.Find(&other), 7u);
}

TEST(PointerIndexMap, FindsEveryEntryAcrossTheLargerGrowthStepsOfALargeTable)
{
    std::vector<char> block(16 * 40000);
    PointerIndexMap map;
    for (size_t i = 0; i < 40000; ++i)
        map.Insert(block.data() + 16 * i, static_cast<DWORD>(i + 1));
    map.Insert(block.data(), 77777);
    EXPECT_EQ(map.Find(block.data()), 77777u);
    for (size_t i = 1; i < 40000; ++i)
        ASSERT_EQ(map.Find(block.data() + 16 * i), i + 1) << i;
    EXPECT_EQ(map.Find(block.data() + 8), 0u);
}

TEST(PointerIndexMap, ATableAfterALargeOneKnowsOnlyItsOwnEntries)
{
    // The first table is large enough to leave its memory to the next ones, which take
    // it at their first entries and again on growing to its size.
    std::vector<char> block(16 * 300000);
    const auto key = [&](size_t i) { return static_cast<const void*>(block.data() + 16 * i); };
    {
        PointerIndexMap large;
        for (size_t i = 0; i < 150000; ++i)
            large.Insert(key(i), static_cast<DWORD>(i + 1));
    }
    for (size_t count : {10, 5000, 150000, 200000})
    {
        PointerIndexMap map;
        for (size_t i = 0; i < count; ++i)
            ASSERT_EQ(map.FindOrInsert(key(150000 - count / 2 + i), [&] { return static_cast<DWORD>(i + 7); }), 0u);
        // One alive beside it has nothing to take and starts as any first table.
        PointerIndexMap beside;
        beside.Insert(key(0), 5);
        EXPECT_EQ(beside.Find(key(0)), 5u);
        EXPECT_EQ(beside.Find(key(1)), 0u);
        for (size_t i = 0; i < count; ++i)
            ASSERT_EQ(map.Find(key(150000 - count / 2 + i)), i + 7) << count << ' ' << i;
        EXPECT_EQ(map.Find(key(150000 - count / 2 - 1)), 0u) << count;
        EXPECT_EQ(map.Find(key(299999)), 0u) << count;
        EXPECT_EQ(map.Find(key(1)), 0u) << count; // the large table's, never this one's
        EXPECT_EQ(map.Find(block.data() + 8), 0u) << count;
    }
}
