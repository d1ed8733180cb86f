#pragma once
// Sizes of the ribbon in pixels for a window's resolution: the look gives them in logical
// pixels at 96 dpi and scales them with MulDivide(size, dpi, 96).

#include "platform/Geometry.h"

// The ribbon's two icon sizes at 96 dpi.
inline constexpr int RibbonSmallImageSize = 16;
inline constexpr int RibbonLargeImageSize = 32;

struct RibbonImagePixels
{
    int Small;
    int Large;
};

RibbonImagePixels RibbonImagePixelsFor(int dpi);
// The application button at the left end of the tab row, 58 × 24 at 96 dpi.
CSize ApplicationButtonSize(int dpi);
