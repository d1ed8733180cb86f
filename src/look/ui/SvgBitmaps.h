#pragma once
// Icons drawn from the program's SVG resources (type "SVG", found in the current resource
// module) at the size the screen needs.

#include "platform/WinTypes.h"

#include <wx/bitmap.h>

#include <vector>

class wxWindow;

// A square rendered icon: 32 bits a pixel, rows top-down, premultiplied blue, green, red,
// alpha; what the drawing leaves uncovered is 0, 0, 0, 0.
struct SvgBitmap
{
    int Size = 0;
    std::vector<BYTE> Pixels;

    bool IsEmpty() const { return Pixels.empty(); }
};

// Renders the resource at size × size. False with an empty bitmap when the resource is
// missing or empty, the size is below 1 or the drawing cannot be rendered.
bool RenderSvgResource(UINT nId, int nSize, SvgBitmap& bitmap);
// The icon as a 32-bit bitmap with alpha for the windows.
wxBitmap ToWxBitmap(const SvgBitmap& bitmap);

// Empties the list and sets sizeOut to 0; a size96 below 1 answers false then. Else
// sizeOut is size96 scaled to the window's resolution (GetWindowDpi) and count resources
// from firstId on are rendered at it and appended in id order. False at the first one
// that cannot be rendered; the bitmaps made before it stay in the list.
bool LoadSvgBitmaps(std::vector<wxBitmap>& bitmaps, int& sizeOut, UINT firstId, int count, int size96,
                    wxWindow* pWnd);
