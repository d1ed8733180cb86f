/*
 * Checks that a scanner's page block, or an image file, becomes a bitmap with the right depth,
 * palette and pixels. The first tests build a block in memory with MakeDibBlock and pass it to
 * BitmapOfBlock; the fixture tests at the end go through files on disk. Each test makes its own
 * input, so none depends on another.
 */
#include "scanning/ui/ScanIntake.h"
#include "ScanPages.h"
#include "scanning/ScanningTestSupport.h"
#include "ui/image/ImageHelpers.h"

namespace
{
TEST(ScanBitmap, PageBlockKeepsItsDepthPaletteAndPixels)
{
    // Nine pixels of one bit fill a four-byte row: (9 + 31) / 32 * 4 = 4. The width must come from
    // the header, since such a row would also fit 32 pixels.
    const std::vector<BYTE> block = MakeDibBlock(9, 8, 1, {0x000000, 0xFFFFFF});
    auto pPage = BitmapOfBlock(block);
    ASSERT_EQ(pPage->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(pPage->GetBitsPerPixel(), 1u);
    EXPECT_EQ(pPage->GetWidth(), 9u);
    EXPECT_EQ(pPage->GetHeight(), 8u);
    std::vector<DWORD> palette;
    ASSERT_EQ(pPage->GetPalette(palette), Gdiplus::Ok);
    EXPECT_EQ(palette, (std::vector<DWORD>{0xFF000000, 0xFFFFFFFF}));
    // Rows are stored bottom-up: the last stored rows (white) are the top ones.
    EXPECT_EQ(pPage->GetImage().GetRed(0, 0), 0xFF);
    EXPECT_EQ(pPage->GetImage().GetRed(0, 7), 0x00);
}

TEST(ScanBitmap, GrayPaletteTable)
{
    struct Case
    {
        WORD bitCount;
        std::vector<DWORD> table;
        bool gray;
    };
    const Case cases[] = {
        {1, {0x000000, 0xFFFFFF}, true},
        {8, GrayTable(256), true},
        {4, GrayTable(16), true},
        {8, {0x000000, 0x102030, 0xFFFFFF}, false},
        {2, {0x000000, 0x555555, 0xAAAAAA, 0xFFFFFF}, true},
        // No palette at all counts as gray.
        {24, {}, true},
    };
    for (const Case& c : cases)
    {
        // Four rows give (y / 4) % 2 = 0 throughout, so each pixel is index 0 and only the table
        // can decide the result. Its size goes into the header because zero there means a full
        // table, 256 entries at 8 bits.
        auto pPage = BitmapOfBlock(MakeDibBlock(8, 4, c.bitCount, c.table, DibCompressionRgb,
                                                static_cast<DWORD>(c.table.size())));
        ASSERT_EQ(pPage->GetLastStatus(), Gdiplus::Ok) << c.bitCount;
        EXPECT_EQ(ScanIntake::HasGrayPalette(*pPage), c.gray) << c.bitCount;
    }
}

TEST(ScanBitmap, BitfieldsPageIsRead)
{
    std::vector<BYTE> block = MakeDibBlock(2, 1, 32, {0x00FF0000, 0x0000FF00, 0x000000FF}, DibCompressionBitfields);
    // The three channel masks stand where a colour table would, so the pixels begin after 40
    // header bytes and 12 mask bytes.
    BYTE* pixels = block.data() + 40 + 12;
    // Read as little-endian these bytes are 0x00102030, from which the mask 0x00FF0000 picks red
    // 0x10.
    const BYTE first[4] = {0x30, 0x20, 0x10, 0};
    std::memcpy(pixels, first, 4);
    auto pPage = BitmapOfBlock(block);
    ASSERT_EQ(pPage->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(pPage->GetBitsPerPixel(), 32u);
    EXPECT_EQ(pPage->GetImage().GetRed(0, 0), 0x10);
    EXPECT_EQ(pPage->GetImage().GetGreen(0, 0), 0x20);
    EXPECT_EQ(pPage->GetImage().GetBlue(0, 0), 0x30);
}

TEST(ScanBitmap, CompressedBlockIsRefused)
{
    // A refused block still yields an object; its status tells the failure.
    auto pPage = BitmapOfBlock(MakeDibBlock(8, 4, 8, GrayTable(256), 1));
    EXPECT_EQ(pPage->GetLastStatus(), Gdiplus::InvalidParameter);
}

class ScanBitmapFiles : public ScanningTest
{
};

TEST_F(ScanBitmapFiles, OneBitPageIsSavedAsOneBitTiffAndLoadsSo)
{
    auto pPage = OneBitPage();
    ASSERT_TRUE(SaveImageFile(*pPage, At("page.tif").GetString(), L"image/tiff"));
    Gdiplus::Bitmap loaded(At("page.tif").GetString());
    ASSERT_EQ(loaded.GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(loaded.GetBitsPerPixel(), 1u);
    EXPECT_TRUE(ScanIntake::HasGrayPalette(loaded));
    EXPECT_EQ(loaded.GetImage().GetRed(0, 0), 0xFF);
    EXPECT_EQ(loaded.GetImage().GetRed(0, 31), 0x00);

    auto pColour = ColourPage();
    ASSERT_TRUE(SaveImageFile(*pColour, At("colour.tif").GetString(), L"image/tiff"));
    Gdiplus::Bitmap colour(At("colour.tif").GetString());
    EXPECT_EQ(colour.GetBitsPerPixel(), 24u);
}

TEST_F(ScanBitmapFiles, LoadedBmpTellsItsHeadersDepthAndTable)
{
    // A 2 × 1 BMP with 8 bits per pixel and a two-entry colour table.
    std::vector<BYTE> bmp(14 + 40 + 8 + 4, 0);
    // The sizes add up to 66 bytes. Each header value set here is below 256, so the low byte of
    // its little-endian field is enough.
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[2] = static_cast<BYTE>(bmp.size());
    bmp[10] = 14 + 40 + 8;
    bmp[14] = 40;
    bmp[18] = 2;
    bmp[22] = 1;
    bmp[26] = 1;
    bmp[28] = 8;
    bmp[46] = 2;
    // Entries are stored blue, green, red: the second reads back as 0x102030 with alpha 0xFF
    // added, and its unequal channels make the table not gray.
    const BYTE table[8] = {0, 0, 0, 0, 0x30, 0x20, 0x10, 0};
    std::memcpy(&bmp[54], table, 8);
    bmp[62] = 1;
    WriteFile("page.bmp", std::string(bmp.begin(), bmp.end()));
    Gdiplus::Bitmap loaded(At("page.bmp").GetString());
    ASSERT_EQ(loaded.GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(loaded.GetBitsPerPixel(), 8u);
    std::vector<DWORD> palette;
    ASSERT_EQ(loaded.GetPalette(palette), Gdiplus::Ok);
    EXPECT_EQ(palette, (std::vector<DWORD>{0xFF000000, 0xFF102030}));
    EXPECT_FALSE(ScanIntake::HasGrayPalette(loaded));
}
} // namespace
