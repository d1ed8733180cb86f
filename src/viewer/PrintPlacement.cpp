/*
 * Scales an image by the smaller of the two side ratios, so that both sides fit the area, and
 * splits the space left over evenly.
 */
#include "viewer/PrintPlacement.h"

#include <algorithm>
#include <cmath>

PrintPlacement FitImageToPage(int nImageWidth, int nImageHeight, int nAreaWidth, int nAreaHeight)
{
    PrintPlacement placement;
    if (nImageWidth <= 0 || nImageHeight <= 0 || nAreaWidth <= 0 || nAreaHeight <= 0)
        return placement;
    const double scale = std::min(static_cast<double>(nAreaWidth) / nImageWidth,
                                  static_cast<double>(nAreaHeight) / nImageHeight);
    // The clamp keeps a very thin image at least 1 wide. An image of 2000 x 1000 on an area of
    // 1000 x 800 has scale 0.5 and becomes 1000 x 500 at x 0, y 150.
    placement.width = std::clamp(static_cast<int>(std::lround(nImageWidth * scale)), 1, nAreaWidth);
    placement.height = std::clamp(static_cast<int>(std::lround(nImageHeight * scale)), 1, nAreaHeight);
    placement.x = (nAreaWidth - placement.width) / 2;
    placement.y = (nAreaHeight - placement.height) / 2;
    return placement;
}
