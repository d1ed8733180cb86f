#pragma once
// Rectangles and sizes as the look tests print them on a failure.

#include "platform/Geometry.h"

#include <ostream>

inline void PrintTo(const RECT& rect, std::ostream* os)
{
    *os << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

inline void PrintTo(const SIZE& size, std::ostream* os)
{
    *os << size.cx << " x " << size.cy;
}
