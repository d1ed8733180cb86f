/*
 * Pins down the row layout and the accepted depths of CImage, then the two helpers that build on
 * it: CopyImageAsRgb, which replaces its target, and ScaleImage, which changes an image in place.
 * Pixels are compared through PixelRows, which reads from the top row down without padding, so
 * images with opposite row order can be compared directly.
 */
#include "ImageTestSupport.h"
#include "ui/image/ImageHelpers.h"

#include <gtest/gtest.h>

// A positive height stores the rows bottom-up, so GetBits points at the top row, which lies last
// in memory, and the pitch is negative. Pixel (1, 2) then sits at 2 * -16 + 3 = -29 bytes from
// GetBits, and at +35 when top-down.
TEST(CImage, BottomUpAndTopDownImagesAddressTheSameRows)
{
    for (int height : {3, -3})
    {
        CImage image;
        ASSERT_TRUE(image.Create(5, height, 24));
        EXPECT_EQ(image.GetHeight(), 3);
        // Rows are padded to whole 32-bit words: 5 x 3 bytes take 16.
        EXPECT_EQ(image.GetPitch(), height > 0 ? -16 : 16);
        EXPECT_EQ(image.GetBits(), image.GetPixelAddress(0, 0));
        EXPECT_EQ(image.GetPixelAddress(1, 2),
                  static_cast<BYTE*>(image.GetBits()) + 2 * image.GetPitch() + 3);
    }
}

TEST(CImage, TakesOnlyTheDepthsThePicturesUse)
{
    for (int bitsPerPixel : {1, 4, 16, 0})
    {
        CImage image;
        EXPECT_FALSE(image.Create(4, 4, bitsPerPixel)) << bitsPerPixel;
    }
    CImage image;
    EXPECT_FALSE(image.Create(0, 4, 24));
    ASSERT_TRUE(image.Create(4, 4, 24));
    // The second Create must fail even though size and depth are the same as before.
    EXPECT_FALSE(image.Create(4, 4, 24)) << "an image with a bitmap must be destroyed first";
}

TEST(CopyImageAsRgb, AnEightBitImageIsCopiedThroughItsColourTable)
{
    CImage source;
    source.Create(2, 1, 8);
    const RGBQUAD colors[2] = {{10, 20, 30, 0}, {40, 50, 60, 0}};
    source.SetColorTable(0, 2, colors);
    // Pixel 0 is not written: the test relies on Create leaving it at index 0, the first colour.
    source.GetPixelAddress(1, 0)[0] = 1;
    // Size and depth differ from the source on purpose, so leftovers of the old target would show
    // up.
    CImage target = MakePatternImage(9, 9, 32);
    ASSERT_TRUE(CopyImageAsRgb(target, source));
    EXPECT_EQ(target.GetBPP(), 24);
    EXPECT_EQ(PixelRows(target), (std::vector<BYTE>{10, 20, 30, 40, 50, 60}));
}

TEST(CopyImageAsRgb, KeepsTheDepthAndBytesOfColourImages)
{
    for (int bitsPerPixel : {24, 32})
    {
        // The negative height makes the source top-down; the copy may store its rows either way,
        // since PixelRows evens that out.
        const CImage source = MakePatternImage(7, -5, bitsPerPixel);
        CImage target;
        ASSERT_TRUE(CopyImageAsRgb(target, source));
        EXPECT_EQ(target.GetBPP(), bitsPerPixel);
        EXPECT_EQ(target.HasAlphaChannel(), bitsPerPixel == 32);
        EXPECT_EQ(PixelRows(target), PixelRows(source));
    }
}

TEST(CopyImageAsRgb, WithoutASourceBitmapNothingIsCopied)
{
    CImage empty;
    CImage target = MakePatternImage(2, 2, 24);
    EXPECT_FALSE(CopyImageAsRgb(target, empty));
}

TEST(ScaleImage, AZeroSizeFailsAndLeavesTheImageAsItWas)
{
    CImage image = MakePatternImage(6, 4, 24);
    const std::vector<BYTE> before = PixelRows(image);
    // Each size has at least one side that is zero or negative. The same image is reused, so every
    // refusal must leave it fully intact for the next round.
    for (auto [width, height] : {std::pair(0, 4), std::pair(6, 0), std::pair(-1, 2)})
    {
        EXPECT_FALSE(ScaleImage(image, width, height));
        EXPECT_EQ(image.GetWidth(), 6);
        EXPECT_EQ(image.GetHeight(), 4);
        EXPECT_EQ(PixelRows(image), before);
    }
    CImage empty;
    EXPECT_FALSE(ScaleImage(empty, 3, 3));
}

TEST(ScaleImage, ScalesToAtLeastTwentyFourBitsAndKeepsAlpha)
{
    CImage grey;
    grey.Create(8, 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            grey.GetPixelAddress(x, y)[0] = 90;
    // An 8-bit image cannot hold blended colours outside its table, so scaling raises it to 24
    // bits.
    ASSERT_TRUE(ScaleImage(grey, 3, 2));
    EXPECT_EQ(grey.GetWidth(), 3);
    EXPECT_EQ(grey.GetHeight(), 2);
    EXPECT_EQ(grey.GetBPP(), 24);
    EXPECT_EQ(ColorAt(grey, 2, 1), (std::array<BYTE, 3>{90, 90, 90})) << "an even area stays even";

    CImage translucent;
    translucent.Create(4, 4, 32, CImage::createAlphaChannel);
    // Uniform alpha must survive the averaging unchanged, as the grey value does above.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            translucent.GetPixelAddress(x, y)[3] = 0x40;
    ASSERT_TRUE(ScaleImage(translucent, 2, 2));
    EXPECT_TRUE(translucent.HasAlphaChannel());
    EXPECT_EQ(translucent.GetPixelAddress(1, 1)[3], 0x40);
}
