/*
 * Produces 24- or 32-bit images from others: CopyImageAsRgb keeps the size and widens palette
 * pixels itself, while ScaleImage goes through wxImage to resample. Where input and output are one
 * object, the result is finished in a local image and moved over it at the end.
 */
#include "ui/image/ImageHelpers.h"

#include <wx/image.h>

#include <algorithm>
#include <cstring>

bool CopyImageAsRgb(CImage& target, const CImage& source)
{
    if (source.IsNull())
        return false;
    if (&target == &source)
    {
        // Destroying the target below would free the pixels still to be read, so a self-copy fills
        // a separate image first; the recursion ends there because that object differs from the
        // source.
        CImage copy;
        if (!CopyImageAsRgb(copy, source))
            return false;
        target = std::move(copy);
        return true;
    }
    target.Destroy();
    const int bitsPerPixel = std::max(24, source.GetBPP());
    if (!target.Create(source.GetWidth(), source.GetHeight(), bitsPerPixel,
                       source.GetBPP() == 32 ? CImage::createAlphaChannel : 0))
        return false;
    const int width = source.GetWidth();
    if (source.GetBPP() == 8)
    {
        RGBQUAD colors[256];
        source.GetColorTable(0, 256, colors);
        for (int y = 0; y < source.GetHeight(); ++y)
        {
            const BYTE* from = source.GetPixelAddress(0, y);
            BYTE* to = target.GetPixelAddress(0, y);
            for (int x = 0; x < width; ++x, to += 3)
            {
                const RGBQUAD& color = colors[from[x]];
                to[0] = color.rgbBlue;
                to[1] = color.rgbGreen;
                to[2] = color.rgbRed;
            }
        }
        return true;
    }
    // Row padding is left out of the count: 5 pixels at 24 bits copy 15 bytes.
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(bitsPerPixel / 8);
    for (int y = 0; y < source.GetHeight(); ++y)
        std::memcpy(target.GetPixelAddress(0, y), source.GetPixelAddress(0, y), rowBytes);
    return true;
}

bool ScaleImage(CImage& image, int width, int height)
{
    if (image.IsNull() || width <= 0 || height <= 0)
        return false;
    const int bitsPerPixel = std::max(24, image.GetBPP());
    wxImage picture = image.ToWxImage().Scale(width, height, wxIMAGE_QUALITY_HIGH);
    CImage scaled;
    if (!picture.IsOk() ||
        !scaled.CreateFromWxImage(picture, bitsPerPixel, bitsPerPixel == 32 ? CImage::createAlphaChannel : 0))
        return false;
    image = std::move(scaled);
    return true;
}
