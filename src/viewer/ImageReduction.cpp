/*
 * Decides by the pixel count whether an image is reduced, and computes the smaller size.
 */
#include "viewer/ImageReduction.h"

bool ReduceLargeImage(int width, int height, ReducedSize& reduced)
{
    const double pixels = static_cast<double>(width) * static_cast<double>(height);
    if (pixels <= maxShownPixels)
        return false;
    // An image of 8000 x 2000 gives c of about 3.05 and a reduced size of 2621 x 655.
    const double c = pixels / 65535.0 / 80.0;
    reduced.width = static_cast<int>(width / c);
    reduced.height = static_cast<int>(height / c);
    return true;
}
