/*
 * Checks that a data source keeps one byte block per clipboard format and that a data object reads
 * such blocks back through the clipboard. A source is filled first, then moved into
 * PutDataSourceOnClipboard; a data object sees its blocks from AttachClipboard until Release.
 * Without a clipboard object such as CMemoryOleClipboard in place, both steps return false.
 */
#include "MemoryOleClipboard.h"

#include <gtest/gtest.h>

TEST(OleDataSource, KeepsOneBlockPerFormatInOrderOfCaching)
{
    COleDataSource source;
    source.CacheGlobalData(0xC001, {1, 2});
    source.CacheGlobalData(0xC000, {3});
    source.CacheGlobalData(0xC001, {4});
    source.CacheGlobalData(0, {5});
    // Caching 0xC001 again swaps {1, 2} for {4} but leaves its place in the list, and format 0 is
    // not kept.
    EXPECT_EQ(source.GetFormats(), (std::vector<CLIPFORMAT>{0xC001, 0xC000}));
    ASSERT_NE(source.GetCachedData(0xC001), nullptr);
    EXPECT_EQ(*source.GetCachedData(0xC001), std::vector<BYTE>{4});
    EXPECT_EQ(source.GetCachedData(0xC002), nullptr);
    source.Empty();
    EXPECT_TRUE(source.GetFormats().empty());
}

TEST(OleClipboard, WithoutAnInstalledClipboardNothingIsPlacedOrRead)
{
    auto source = std::make_unique<COleDataSource>();
    source->CacheGlobalData(0xC000, {1});
    EXPECT_FALSE(PutDataSourceOnClipboard(std::move(source)));
    COleDataObject data;
    EXPECT_FALSE(data.AttachClipboard());
    EXPECT_FALSE(data.IsDataAvailable(0xC000));
    // The 9 is there so that a failed read can be seen to clear the buffer.
    std::vector<BYTE> bytes{9};
    EXPECT_FALSE(data.GetGlobalData(0xC000, bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST(OleClipboard, ADataObjectReadsWhatTheClipboardHolds)
{
    CMemoryOleClipboard clipboard;
    auto source = std::make_unique<COleDataSource>();
    source->CacheGlobalData(0xC000, {'x', 0});
    EXPECT_TRUE(PutDataSourceOnClipboard(std::move(source)));
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(0xC000));
    EXPECT_FALSE(data.IsDataAvailable(0xC001));
    std::vector<BYTE> bytes;
    EXPECT_TRUE(data.GetGlobalData(0xC000, bytes));
    EXPECT_EQ(bytes, (std::vector<BYTE>{'x', 0}));
    data.Release();
    EXPECT_FALSE(data.IsDataAvailable(0xC000));
}
