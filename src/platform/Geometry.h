#pragma once
// Rectangles and sizes in pixels, 32-bit as the program's geometry is computed.

#include "platform/WinTypes.h"

// Left and top belong to the rectangle, right and bottom lie just outside it.
struct RECT
{
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};

struct POINT
{
    LONG x = 0;
    LONG y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE
{
    LONG cx = 0;
    LONG cy = 0;
    friend bool operator==(const SIZE&, const SIZE&) = default;
};

struct CSize : SIZE
{
    CSize() = default;
    CSize(LONG x, LONG y) : SIZE{x, y} {}
};

// A rectangle without area: right at or left of left, or bottom at or above top.
BOOL IsRectEmpty(const RECT* pRect);

// The smallest rectangle holding both. An empty rectangle adds nothing; when both are
// empty the result is the empty rectangle at 0, 0 and the answer is FALSE.
BOOL UnionRect(RECT* pDest, const RECT* pSrc1, const RECT* pSrc2);
