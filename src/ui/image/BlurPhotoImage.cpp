#include "ui/image/ImageHelpers.h"
#include "ui/image/PhotoImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Averages count values over a window of radius around each one; at the ends only the
// values that exist are counted. Remainders are dropped.
void BoxAverage(const BYTE* from, size_t fromStep, BYTE* to, size_t toStep, int count, int radius,
                std::vector<ULONGLONG>& sums)
{
    sums.assign(static_cast<size_t>(count) + 1, 0);
    for (int i = 0; i < count; ++i)
        sums[static_cast<size_t>(i) + 1] =
            sums[static_cast<size_t>(i)] + from[static_cast<size_t>(i) * fromStep];
    for (int i = 0; i < count; ++i)
    {
        const int first = std::max(0, i - radius);
        const int last = std::min(count - 1, i + radius);
        const ULONGLONG sum = sums[static_cast<size_t>(last) + 1] - sums[static_cast<size_t>(first)];
        to[static_cast<size_t>(i) * toStep] =
            static_cast<BYTE>(sum / static_cast<ULONGLONG>(last - first + 1));
    }
}
} // namespace

bool BlurPhotoImage(float radius)
{
    CImage* image = g_pPhotoImage;
    if (!image || image->IsNull())
        return false;
    if (image->GetBPP() != 24 && image->GetBPP() != 32 && !CopyImageAsRgb(*image, *image))
        return false;
    if (!image->GetBits())
        return false;

    // A radius beyond the picture averages whole rows and columns, as a smaller one already does.
    const int r = radius >= 1.5f ? static_cast<int>(std::lround(std::min(radius, 1.0e6f))) : 1;
    const int width = image->GetWidth();
    const int height = image->GetHeight();
    const int bytesPerPixel = image->GetBPP() / 8;
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(bytesPerPixel);
    std::vector<BYTE> work(rowBytes * static_cast<size_t>(height));
    std::vector<ULONGLONG> sums;

    // Every byte of a pixel is a channel of its own, alpha included.
    for (int y = 0; y < height; ++y)
        for (int channel = 0; channel < bytesPerPixel; ++channel)
        {
            const size_t step = static_cast<size_t>(bytesPerPixel);
            BoxAverage(image->GetPixelAddress(0, y) + channel, step,
                       work.data() + static_cast<size_t>(y) * rowBytes + channel, step, width, r, sums);
        }

    // Rows of the image may lie bottom-up, so the vertical pass goes through a column buffer.
    std::vector<BYTE> column(static_cast<size_t>(height));
    for (size_t offset = 0; offset < rowBytes; ++offset)
    {
        BoxAverage(work.data() + offset, rowBytes, column.data(), 1, height, r, sums);
        for (int y = 0; y < height; ++y)
            image->GetPixelAddress(0, y)[offset] = column[static_cast<size_t>(y)];
    }
    return true;
}
