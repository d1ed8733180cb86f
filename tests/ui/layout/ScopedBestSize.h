#pragma once
// Answers one best size for every control for the life of the object, so layout numbers
// do not hang on the desktop theme; 0 by 0 leaves the stated sizes alone.

#include "ui/layout/LayoutBestSize.h"

class ScopedBestSize
{
public:
    explicit ScopedBestSize(SIZE size)
    {
        SetLayoutBestSizeSource([size](wxWindow*) { return size; });
    }
    ~ScopedBestSize() { SetLayoutBestSizeSource({}); }
    ScopedBestSize(const ScopedBestSize&) = delete;
    ScopedBestSize& operator=(const ScopedBestSize&) = delete;
};
