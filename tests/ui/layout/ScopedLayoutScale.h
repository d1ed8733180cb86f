#pragma once
// Replaces the measured height of "0" for the life of the object.

#include "ui/layout/LayoutScale.h"

class ScopedZeroHeight
{
public:
    explicit ScopedZeroHeight(double height)
    {
        SetLayoutScaleSource([height](wxWindow*) { return height; });
    }
    ~ScopedZeroHeight() { SetLayoutScaleSource({}); }
    ScopedZeroHeight(const ScopedZeroHeight&) = delete;
    ScopedZeroHeight& operator=(const ScopedZeroHeight&) = delete;
};
