/*
 * Works out extents and positions by plain arithmetic, one axis at a time.
 */
#include "options/ui/OptionsDialogPlacement.h"

#include <algorithm>

int InitialClientExtent(int nMin, int nMax, int nPreferred)
{
    if (nMin < 1)
        return nPreferred;
    if (nMin > nPreferred)
        return nMin;
    // With minimum 400, maximum 700 and preferred 860 this gives 700.
    return std::min(nPreferred, std::max(nMax, nMin));
}

namespace
{
int PlaceAlong(int refStart, int refEnd, int extent, int areaStart, int areaEnd)
{
    int start = std::max((refStart + refEnd - extent) / 2, areaStart);
    if (start + extent > areaEnd)
        start = areaEnd - extent;
    return start;
}
} // namespace

RECT PlaceCentredInWorkArea(const RECT& reference, int width, int height, const RECT& workArea)
{
    // Cut first, so that pulling the window back from the far edge in PlaceAlong cannot push it
    // past the near one.
    width = std::min<int>(width, workArea.right - workArea.left);
    height = std::min<int>(height, workArea.bottom - workArea.top);
    const int left = PlaceAlong(reference.left, reference.right, width, workArea.left, workArea.right);
    const int top = PlaceAlong(reference.top, reference.bottom, height, workArea.top, workArea.bottom);
    return RECT{left, top, left + width, top + height};
}
