/*
 * Guards page decoding against sizes that are too large or implausible, and allocates pixel
 * buffers without letting a product overflow. Headers are checked against the file's size before
 * memory is taken.
 */
#include "documents/pdf/RgbRaster.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

#include <sys/stat.h>

bool PagePixelsAllowed(uint64_t width, uint64_t height, uint64_t fileBytes, uint64_t bitsPerPixel,
                       uint64_t bestRatio)
{
    // Dividing the limit avoids overflow in the product.
    if (width == 0 || height == 0 || width > LargestPagePixels / height)
        return false;
    if (bestRatio == 0)
        return true;
    // At most 2^28 pixels of at most 2^16 bits: the product stays far from wrapping around.
    const uint64_t storedBits = width * height * bitsPerPixel;
    // Ratio 32 at one bit per pixel means 256 pixels per file byte: 2480 × 3508 pixels need at
    // least 33984 bytes, rounded up.
    const uint64_t bitsPerFileByte = 8 * bestRatio;
    return fileBytes >= (storedBits + bitsPerFileByte - 1) / bitsPerFileByte;
}

// Zero switches the file-size test off, leaving only the pixel limit.
uint64_t JpegBestRatio(bool sequentialHuffman)
{
    return sequentialHuffman ? 32 : 0;
}

// A failure gives 0, which PagePixelsAllowed refuses whenever a ratio applies.
uint64_t FileBytes(const std::string& path)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0 || status.st_size < 0)
        return 0;
    return static_cast<uint64_t>(status.st_size);
}

bool AllocatePixels(std::vector<unsigned char>& pixels, uint64_t width, uint64_t height, uint64_t bytesPerPixel)
{
    if (width == 0 || height == 0 || bytesPerPixel == 0)
        return false;
    // Checked before multiplying, so that no product wraps around.
    const uint64_t largest = std::min<uint64_t>(std::numeric_limits<size_t>::max(), pixels.max_size());
    if (width > largest / bytesPerPixel / height)
        return false;
    try
    {
        pixels.assign(static_cast<size_t>(width * height * bytesPerPixel), 0);
    }
    catch (const std::bad_alloc&)
    {
        pixels.clear();
        return false;
    }
    catch (const std::length_error&)
    {
        pixels.clear();
        return false;
    }
    return true;
}
