#include "documents/pdf/RgbRaster.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <new>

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
