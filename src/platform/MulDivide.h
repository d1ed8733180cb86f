#pragma once
// The rounding of the system call MulDiv, for lengths scaled to a screen resolution and
// shares of a length.

// a x b / c rounded to the nearest integer, halves away from zero; 0 for c = 0.
inline int MulDivide(int a, int b, int c)
{
    if (c == 0)
        return 0;
    long long product = static_cast<long long>(a) * b;
    long long divisor = c;
    if (divisor < 0)
    {
        divisor = -divisor;
        product = -product;
    }
    return static_cast<int>(product >= 0 ? (product + divisor / 2) / divisor
                                         : -((-product + divisor / 2) / divisor));
}
