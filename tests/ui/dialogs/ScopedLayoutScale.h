#pragma once
// Measures every window at the reference height, so layout limits read at scale 1.0.

#include "ui/layout/LayoutScale.h"

class ScopedLayoutScale
{
public:
    ScopedLayoutScale()
    {
        SetLayoutScaleSource([](wxWindow*) { return static_cast<double>(ReferenceZeroHeight); });
    }
    ~ScopedLayoutScale() { SetLayoutScaleSource(nullptr); }
    ScopedLayoutScale(const ScopedLayoutScale&) = delete;
    ScopedLayoutScale& operator=(const ScopedLayoutScale&) = delete;
};
