#pragma once
// The first size and place of the options dialog, worked out without a window.

#include "platform/Geometry.h"

// The client extent along one axis from the layout's minimum and maximum: the preferred
// extent when the minimum is below 1, the minimum when it exceeds the preferred extent,
// else the preferred extent cut to the larger of maximum and minimum.
int InitialClientExtent(int nMin, int nMax, int nPreferred);

// The window's rectangle: its size cut to the work area, centred on the reference
// window and kept inside the work area.
RECT PlaceCentredInWorkArea(const RECT& reference, int width, int height, const RECT& workArea);
