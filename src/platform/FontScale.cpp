#include "platform/FontScale.h"

#include <cmath>

namespace
{
// Read and set on the user-interface thread only.
double g_fontScaleFactor = 1.0;
} // namespace

double GetFontScaleFactor()
{
    return g_fontScaleFactor;
}

void SetFontScaleFactor(double factor)
{
    g_fontScaleFactor = factor;
}

double FontScaleFromPercent(double percent)
{
    if (!std::isfinite(percent) || percent <= 0.0)
        return 1.0;
    return percent / 100.0;
}
