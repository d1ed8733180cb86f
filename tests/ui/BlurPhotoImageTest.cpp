/*
 * Checks BlurPhotoImage against values worked out by hand on a 3 x 3 picture. Each test points the
 * global g_pPhotoImage at a local image, calls the blur, which works on that image in place, and
 * compares one channel with the expected list. The fixture clears the global afterwards.
 */
#include "ImageTestSupport.h"
#include "ui/image/ImageHelpers.h"
#include "ui/image/PhotoImage.h"

#include <gtest/gtest.h>

namespace
{
// A 3 x 3 picture with the given values in every channel, top row first.
CImage GreyImage(const int (&values)[3][3], int bitsPerPixel = 24)
{
    // The inner loop runs over bitsPerPixel / 8 bytes, so with 32 bits the alpha byte gets the
    // grey value too.
    CImage image;
    image.Create(3, 3, bitsPerPixel, bitsPerPixel == 32 ? CImage::createAlphaChannel : 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < bitsPerPixel / 8; ++c)
                image.GetPixelAddress(x, y)[c] = static_cast<BYTE>(values[y][x]);
    return image;
}

std::vector<int> FirstChannel(const CImage& image)
{
    std::vector<int> values;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            values.push_back(image.GetPixelAddress(x, y)[0]);
    return values;
}

class BlurPhoto : public testing::Test
{
protected:
    // The images the global pointed to were locals of the test and are gone by now.
    void TearDown() override { g_pPhotoImage = nullptr; }
};

// Second pass of the expected values, first column 15, 127, 51: (15 + 127) / 2 = 71, 193 / 3 = 64,
// 178 / 2 = 89. Dropping the remainder after each pass matters, so a single division over the
// whole window is no substitute.
const int kPicture[3][3] = {{10, 20, 31}, {0, 255, 7}, {100, 3, 50}};
// Rows first, each value the sum of its neighbours inside the picture divided by their
// count, remainder dropped: row 0 gives 15 20 25, row 1 127 87 131, row 2 51 51 26;
// then the columns of that.
const std::vector<int> kBlurredOnce = {71, 53, 78, 64, 52, 60, 89, 69, 78};
} // namespace

TEST_F(BlurPhoto, AveragesOnlyThePixelsInsideThePicture)
{
    CImage image = GreyImage(kPicture);
    g_pPhotoImage = &image;
    ASSERT_TRUE(BlurPhotoImage(1.0f));
    EXPECT_EQ(FirstChannel(image), kBlurredOnce);
}

// 1.49 rounds to 1 and 1.5 to 2, while zero and negative radii count as 1. 1.0e30 does not fit an
// int, so the radius has to be limited before it is converted. For the whole picture the rows give
// 20, 87 and 51, and 158 / 3 gives 52.
TEST_F(BlurPhoto, RadiiRoundToTheNearestWholeNumberAndAtLeastOne)
{
    struct Case
    {
        float radius;
        std::vector<int> expected;
    };
    // With radius 2 every window covers the whole 3 x 3 picture.
    const std::vector<int> whole(9, 52);
    const Case cases[] = {{0.4f, kBlurredOnce},  {0.0f, kBlurredOnce}, {-3.0f, kBlurredOnce},
                          {1.49f, kBlurredOnce}, {1.5f, whole},        {1.0e30f, whole}};
    for (const Case& c : cases)
    {
        CImage image = GreyImage(kPicture);
        g_pPhotoImage = &image;
        ASSERT_TRUE(BlurPhotoImage(c.radius));
        EXPECT_EQ(FirstChannel(image), c.expected) << c.radius;
    }
}

TEST_F(BlurPhoto, TheAlphaChannelIsBlurredLikeTheColours)
{
    CImage image = GreyImage(kPicture, 32);
    g_pPhotoImage = &image;
    ASSERT_TRUE(BlurPhotoImage(1.0f));
    std::vector<int> alpha;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            alpha.push_back(image.GetPixelAddress(x, y)[3]);
    EXPECT_EQ(alpha, kBlurredOnce);
}

TEST_F(BlurPhoto, AnEightBitPhotoIsBlurredAsTwentyFourBits)
{
    CImage image;
    image.Create(3, 3, 8);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            image.GetPixelAddress(x, y)[0] = static_cast<BYTE>(kPicture[y][x]); // grey colour table
    g_pPhotoImage = &image;
    ASSERT_TRUE(BlurPhotoImage(1.0f));
    // The averages need not be in the colour table, so the result is stored as direct colour in
    // the same CImage object.
    EXPECT_EQ(image.GetBPP(), 24);
    EXPECT_EQ(FirstChannel(image), kBlurredOnce);
}

TEST_F(BlurPhoto, WithoutAPhotoNothingIsBlurred)
{
    g_pPhotoImage = nullptr;
    EXPECT_FALSE(BlurPhotoImage(1.0f));
    // An image object without a bitmap counts as no photo, just like a null pointer.
    CImage empty;
    g_pPhotoImage = &empty;
    EXPECT_FALSE(BlurPhotoImage(1.0f));
}
