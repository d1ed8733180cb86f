/*
 * Scales the look's 96 dpi sizes to a window's resolution; at 144 dpi 16 becomes 24.
 */
#include "look/LookSizes.h"

#include "platform/MulDivide.h"

RibbonImagePixels RibbonImagePixelsFor(int dpi)
{
    return {MulDivide(RibbonSmallImageSize, dpi, 96), MulDivide(RibbonLargeImageSize, dpi, 96)};
}

CSize ApplicationButtonSize(int dpi)
{
    return CSize(MulDivide(58, dpi, 96), MulDivide(24, dpi, 96));
}
