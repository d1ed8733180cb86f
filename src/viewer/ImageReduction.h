#pragma once
// Very large pages are reduced at load so that the display copy and the scaled cache
// stay small: an image of more than 65,535 x 80 pixels is scaled by c = pixels / 5,242,800,
// each side divided by c itself (not by its square root) and truncated.

#include "platform/WinTypes.h"

constexpr double maxShownPixels = 65535.0 * 80.0;

struct ReducedSize
{
    int width = 0;
    int height = 0;
};

// False when the image is kept at its size.
bool ReduceLargeImage(int width, int height, ReducedSize& reduced);
