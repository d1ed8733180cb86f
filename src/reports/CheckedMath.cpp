/*
 * Screens the argument before calling the library's root; positive infinity passes the screen and
 * stays infinite.
 */
#include "reports/CheckedMath.h"

#include <cmath>

double CheckedSqrt(double value)
{
    if (std::isnan(value) || value < 0)
        return 0;
    return std::sqrt(value);
}
