/*
 * Checks RotateFlipImage for the codes 0 to 7 by turning copies of small or patterned images and
 * comparing pixels. Turned applies a list of codes in order, and PixelsMoved compares the result
 * with a formula saying where each source pixel must land. Other tests avoid formulas: they undo a
 * turn, or build one code from two others. The last two cover palette images and calls that must
 * fail.
 */
#include "ImageTestSupport.h"
#include "ui/image/ImageHelpers.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Whether every pixel of turned is the pixel of original that map names for it.
bool PixelsMoved(const CImage& original, const CImage& turned,
                 const std::function<std::pair<int, int>(int, int)>& map)
{
    // Walks the original, not the result, so map takes source coordinates and returns the target.
    // The sizes are not compared here; a map that leaves the turned image is the caller's mistake.
    for (int y = 0; y < original.GetHeight(); ++y)
        for (int x = 0; x < original.GetWidth(); ++x)
        {
            const auto [tx, ty] = map(x, y);
            if (PixelAt(original, x, y) != PixelAt(turned, tx, ty))
                return false;
        }
    return true;
}

// Works on a copy, so one original can serve several calls. The codes are applied from left to
// right, each to the result of the one before. A failing code is reported by its number, but the
// remaining ones still run.
CImage Turned(const CImage& original, std::initializer_list<int> codes)
{
    CImage image;
    CopyImageAsRgb(image, original);
    for (int code : codes)
        EXPECT_TRUE(RotateFlipImage(image, code)) << code;
    return image;
}
} // namespace

TEST(RotateFlipImage, QuarterTurnsOfASmallImageByValue)
{
    // 3 x 2, one byte per channel: a b c / d e f
    CImage image;
    image.Create(3, -2, 24);
    const BYTE values[2][3] = {{'a', 'b', 'c'}, {'d', 'e', 'f'}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                image.GetPixelAddress(x, y)[c] = values[y][x];
    auto firstChannel = [](const CImage& turned)
    {
        std::string rows;
        for (int y = 0; y < turned.GetHeight(); ++y)
        {
            for (int x = 0; x < turned.GetWidth(); ++x)
                rows += static_cast<char>(turned.GetPixelAddress(x, y)[0]);
            rows += '/';
        }
        return rows;
    };
    // Code 1 is a clockwise quarter turn: the left column, read upwards as d, a, becomes the top
    // row. Each slash ends a row, so the string also shows that 3 x 2 became 2 x 3.
    EXPECT_EQ(firstChannel(Turned(image, {1})), "da/eb/fc/");
    EXPECT_EQ(firstChannel(Turned(image, {3})), "cf/be/ad/");
    EXPECT_EQ(firstChannel(Turned(image, {2})), "fed/cba/");
    EXPECT_EQ(firstChannel(Turned(image, {4})), "cba/fed/");
    EXPECT_EQ(firstChannel(Turned(image, {6})), "def/abc/");
    EXPECT_EQ(firstChannel(Turned(image, {5})), "ad/be/cf/");
    EXPECT_EQ(firstChannel(Turned(image, {7})), "fc/eb/da/");
    EXPECT_EQ(firstChannel(Turned(image, {0})), "abc/def/");
}

TEST(RotateFlipImage, QuarterTurnsMovePixelsAcrossTiles)
{
    // Larger than one 32 x 32 tile in both directions, with partial tiles at the edges.
    for (int bitsPerPixel : {24, 32})
    {
        const CImage original = MakePatternImage(70, 45, bitsPerPixel);
        const CImage clockwise = Turned(original, {1});
        ASSERT_EQ(clockwise.GetWidth(), 45);
        ASSERT_EQ(clockwise.GetHeight(), 70);
        EXPECT_EQ(clockwise.GetBPP(), bitsPerPixel);
        // The original is 45 high, so row 0 goes to the last column, 44: pixel (69, 0) lands at
        // (44, 69).
        EXPECT_TRUE(PixelsMoved(original, clockwise, [](int x, int y) { return std::pair(44 - y, x); }));
        const CImage counter = Turned(original, {3});
        // Counterclockwise, column 0 goes to the bottom row, 69: pixel (0, 0) lands at (0, 69).
        EXPECT_TRUE(PixelsMoved(original, counter, [](int x, int y) { return std::pair(y, 69 - x); }));
    }
}

TEST(RotateFlipImage, TurnsAndFlipsUndoThemselves)
{
    struct Case
    {
        std::initializer_list<int> codes;
    };
    // The quarter turns 1 and 3 cancel each other in either order; each of the other codes listed
    // is its own inverse.
    const Case cases[] = {{{1, 3}}, {{3, 1}}, {{2, 2}}, {{4, 4}}, {{6, 6}}, {{5, 5}}, {{7, 7}}};
    for (int bitsPerPixel : {24, 32})
        for (const Case& c : cases)
        {
            const CImage original = MakePatternImage(37, 33, bitsPerPixel);
            const CImage back = Turned(original, c.codes);
            ASSERT_EQ(back.GetWidth(), 37);
            EXPECT_EQ(PixelRows(back), PixelRows(original)) << *c.codes.begin() << " at " << bitsPerPixel;
        }
}

TEST(RotateFlipImage, AHalfTurnOfAnOddHeightReversesTheMiddleRow)
{
    const CImage original = MakePatternImage(5, 3, 24);
    const CImage turned = Turned(original, {2});
    // Row 1 of three maps onto itself, so its pixels must swap within the row: 0 with 4, 1 with 3,
    // while 2 stays.
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(PixelAt(turned, x, 1), PixelAt(original, 4 - x, 1)) << x;
}

TEST(RotateFlipImage, CodesZeroFiveAndSevenMatchTheirCompositions)
{
    const CImage original = MakePatternImage(40, 35, 24);
    EXPECT_EQ(PixelRows(Turned(original, {0})), PixelRows(original));
    // After the clockwise turn the image is 35 wide, and (x, y) is at (34 - y, x). Mirroring left
    // to right gives 34 - (34 - y) = y, so the pair amounts to swapping x and y.
    EXPECT_EQ(PixelRows(Turned(original, {5})), PixelRows(Turned(original, {1, 4})));
    EXPECT_EQ(PixelRows(Turned(original, {7})), PixelRows(Turned(original, {3, 4})));
    EXPECT_TRUE(PixelsMoved(original, Turned(original, {5}), [](int x, int y) { return std::pair(y, x); }));
    EXPECT_TRUE(
        PixelsMoved(original, Turned(original, {7}), [](int x, int y) { return std::pair(34 - y, 39 - x); }));
}

TEST(RotateFlipImage, AnEightBitImageBecomesTwentyFourBitsFirst)
{
    CImage image;
    image.Create(4, 2, 8);
    // RGBQUAD starts with blue, then green and red, the same byte order as a 24-bit pixel, so the
    // expected pixels below repeat these numbers unchanged.
    const RGBQUAD colors[2] = {{1, 2, 3, 0}, {200, 100, 50, 0}};
    image.SetColorTable(0, 2, colors);
    image.GetPixelAddress(3, 0)[0] = 1;
    ASSERT_TRUE(RotateFlipImage(image, Gdiplus::Rotate90FlipNone));
    EXPECT_EQ(image.GetBPP(), 24);
    EXPECT_EQ(image.GetWidth(), 2);
    EXPECT_EQ(image.GetHeight(), 4);
    // The top right pixel (3, 0) of the 4 x 2 image lands at the bottom right (1, 3).
    EXPECT_EQ(PixelAt(image, 1, 3), (std::vector<BYTE>{200, 100, 50}));
    EXPECT_EQ(PixelAt(image, 0, 0), (std::vector<BYTE>{1, 2, 3}));
}

TEST(RotateFlipImage, EmptyImagesAndUnknownCodesFail)
{
    CImage empty;
    EXPECT_FALSE(RotateFlipImage(empty, 1));
    CImage image = MakePatternImage(3, 3, 24);
    const std::vector<BYTE> before = PixelRows(image);
    // 8 and -1 lie just outside the valid codes on either side. A refused code must leave the
    // pixels as they were.
    EXPECT_FALSE(RotateFlipImage(image, 8));
    EXPECT_FALSE(RotateFlipImage(image, -1));
    EXPECT_EQ(PixelRows(image), before);
}
