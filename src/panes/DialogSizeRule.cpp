/*
 * Integer arithmetic for the size and position of dialogs, with no state.
 */
#include "panes/DialogSizeRule.h"

#include <algorithm>

namespace
{
int MiddleCapped(int nMin, int nMax, int nCap)
{
    // The minimum is applied last and so wins over the cap: 200 to 600 gives 400, 200 to 1200
    // gives 500 under a cap of 500, and 550 to 700 gives 550.
    return std::max(nMin, std::min((nMin + nMax) / 2, nCap));
}

int Clamped(int nValue, int nMin, int nMax)
{
    if (nValue < nMin)
        return nMin;
    if (nValue > nMax)
        return nMax;
    return nValue;
}
} // namespace

DialogSize DialogClientSize(const DialogSizeLimits& limits, int nNotifiedHeight, DialogSize client)
{
    if (nNotifiedHeight == 0)
        return {MiddleCapped(limits.MinWidth, limits.MaxWidth, ResetWidthCap),
                MiddleCapped(limits.MinHeight, limits.MaxHeight, ResetHeightCap)};
    return {Clamped(client.Width, limits.MinWidth, limits.MaxWidth),
            Clamped(client.Height, limits.MinHeight, limits.MaxHeight)};
}

ScreenPoint CentredOver(const ScreenRect& mainWindow, int nWidth, int nHeight)
{
    // Edges 100 and 900 with a width of 300 give 350.
    return {(mainWindow.Left + mainWindow.Right - nWidth) / 2, (mainWindow.Top + mainWindow.Bottom - nHeight) / 2};
}
