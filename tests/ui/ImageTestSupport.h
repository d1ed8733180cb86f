#pragma once
// Small pictures whose every byte differs, and readers that compare pixels row by row.

#include "ui/image/CImage.h"

#include <array>
#include <string>
#include <vector>

inline std::string ImageFixture(const char* name)
{
    return std::string(ORVA_TEST_DATA) + "/image/" + name;
}

inline std::wstring WideImageFixture(const char* name)
{
    const std::string path = ImageFixture(name);
    return std::wstring(path.begin(), path.end());
}

// Byte c of pixel (x, y) is (x * 7 + y * 31 + c * 101) mod 256, so that neighbours differ.
// A positive height stores the rows bottom-up, a negative one top-down.
inline CImage MakePatternImage(int width, int height, int bitsPerPixel)
{
    CImage image;
    image.Create(width, height, bitsPerPixel, bitsPerPixel == 32 ? CImage::createAlphaChannel : 0);
    const int bytesPerPixel = bitsPerPixel / 8;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < bytesPerPixel; ++c)
                image.GetPixelAddress(x, y)[c] = static_cast<BYTE>(x * 7 + y * 31 + c * 101);
    return image;
}

// The bytes of pixel (x, y), as many as the image has per pixel.
inline std::vector<BYTE> PixelAt(const CImage& image, int x, int y)
{
    const BYTE* pixel = image.GetPixelAddress(x, y);
    return std::vector<BYTE>(pixel, pixel + image.GetBPP() / 8);
}

// All pixel bytes, rows from top to bottom without padding.
inline std::vector<BYTE> PixelRows(const CImage& image)
{
    std::vector<BYTE> bytes;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const std::vector<BYTE> pixel = PixelAt(image, x, y);
            bytes.insert(bytes.end(), pixel.begin(), pixel.end());
        }
    return bytes;
}

// Blue, green, red of a 24- or 32-bit pixel.
inline std::array<BYTE, 3> ColorAt(const CImage& image, int x, int y)
{
    const BYTE* pixel = image.GetPixelAddress(x, y);
    return {pixel[0], pixel[1], pixel[2]};
}
