#pragma once
// Counting what a drawing left in a picture, for window tests that read their pictures
// back.

#include <wx/gdicmn.h>
#include <wx/image.h>

// The pixels of the rectangle darker than middle grey in all three colours, as
// anti-aliased text and black lines leave them.
inline int DarkPixels(const wxImage& image, const wxRect& rect)
{
    int count = 0;
    for (int y = rect.y; y < rect.GetBottom(); ++y)
        for (int x = rect.x; x < rect.GetRight(); ++x)
            if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128)
                ++count;
    return count;
}
