/*
 * Turns and mirrors an image by checking the code, settling the depth and then combining a few
 * pixel moves. Flips and the half turn swap pixels inside the image, whereas a quarter turn fills
 * a second image because width and height change places. The helpers count in whole bytes per
 * pixel, so they run after the depth step in RotateFlipImage.
 */
#include "ui/image/ImageHelpers.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
// Quarter turns copy square tiles so that reads and writes stay close in memory.
constexpr int kTileSize = 32;

void FlipVertically(CImage& image)
{
    const size_t rowBytes = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetBPP() / 8);
    std::vector<BYTE> row(rowBytes);
    const int height = image.GetHeight();
    for (int y = 0; y < height / 2; ++y)
    {
        BYTE* top = image.GetPixelAddress(0, y);
        BYTE* bottom = image.GetPixelAddress(0, height - 1 - y);
        std::memcpy(row.data(), top, rowBytes);
        std::memcpy(top, bottom, rowBytes);
        std::memcpy(bottom, row.data(), rowBytes);
    }
}

void SwapPixels(BYTE* a, BYTE* b, int bytesPerPixel)
{
    for (int i = 0; i < bytesPerPixel; ++i)
        std::swap(a[i], b[i]);
}

void ReverseRow(CImage& image, int y)
{
    const int width = image.GetWidth();
    const int bytesPerPixel = image.GetBPP() / 8;
    for (int x = 0; x < width / 2; ++x)
        SwapPixels(image.GetPixelAddress(x, y), image.GetPixelAddress(width - 1 - x, y), bytesPerPixel);
}

void FlipHorizontally(CImage& image)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        ReverseRow(image, y);
}

void TurnHalf(CImage& image)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int bytesPerPixel = image.GetBPP() / 8;
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width; ++x)
            SwapPixels(image.GetPixelAddress(x, y), image.GetPixelAddress(width - 1 - x, height - 1 - y),
                       bytesPerPixel);
    // In an odd height the middle row is its own partner; running it through the loop above would
    // swap each pair twice and undo the turn, so it is reversed once here.
    if (height % 2 == 1)
        ReverseRow(image, height / 2);
}

// clockwise: source (x, y) goes to (height - 1 - y, x); otherwise to (y, width - 1 - x).
bool TurnQuarter(CImage& image, bool clockwise)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int bytesPerPixel = image.GetBPP() / 8;
    CImage turned;
    if (!turned.Create(height, width, image.GetBPP(), image.GetBPP() == 32 ? CImage::createAlphaChannel : 0))
        return false;
    // The bounds are cut at the image edge: a width of 70 gives tiles starting at 0, 32 and 64,
    // the last 6 pixels wide.
    for (int tileY = 0; tileY < height; tileY += kTileSize)
        for (int tileX = 0; tileX < width; tileX += kTileSize)
            for (int y = tileY; y < std::min(height, tileY + kTileSize); ++y)
                for (int x = tileX; x < std::min(width, tileX + kTileSize); ++x)
                {
                    // In an image 3 wide and 2 high, source (2, 0) lands on (1, 2) clockwise and
                    // on (0, 0) otherwise.
                    BYTE* to = clockwise ? turned.GetPixelAddress(height - 1 - y, x)
                                         : turned.GetPixelAddress(y, width - 1 - x);
                    std::memcpy(to, image.GetPixelAddress(x, y), static_cast<size_t>(bytesPerPixel));
                }
    image = std::move(turned);
    return true;
}
} // namespace

bool RotateFlipImage(CImage& image, int rotateFlipType)
{
    if (image.IsNull() || !image.GetBits())
        return false;
    if (rotateFlipType < Gdiplus::RotateNoneFlipNone || rotateFlipType > Gdiplus::Rotate270FlipX)
        return false;
    // This comes before the switch, so an 8-bit image ends up with 24 bits even for
    // RotateNoneFlipNone.
    if (image.GetBPP() != 24 && image.GetBPP() != 32 && !CopyImageAsRgb(image, image))
        return false;
    switch (rotateFlipType)
    {
    case Gdiplus::RotateNoneFlipNone:
        return true;
    case Gdiplus::Rotate90FlipNone:
        return TurnQuarter(image, true);
    case Gdiplus::Rotate180FlipNone:
        TurnHalf(image);
        return true;
    case Gdiplus::Rotate270FlipNone:
        return TurnQuarter(image, false);
    case Gdiplus::RotateNoneFlipX:
        FlipHorizontally(image);
        return true;
    case Gdiplus::Rotate90FlipX:
        // The turn has to come first: mirroring before a clockwise turn would give the result of
        // Rotate270FlipX instead.
        if (!TurnQuarter(image, true))
            return false;
        FlipHorizontally(image);
        return true;
    case Gdiplus::Rotate180FlipX:
        // A half turn takes (x, y) to (width - 1 - x, height - 1 - y) and the mirror restores x,
        // so only the rows change order.
        FlipVertically(image);
        return true;
    case Gdiplus::Rotate270FlipX:
        if (!TurnQuarter(image, false))
            return false;
        FlipHorizontally(image);
        return true;
    }
    return false;
}
