#pragma once
// Icons drawn from the program's SVG resources at the size the screen needs.

#include "platform/WinTypes.h"

#include <wx/bitmap.h>

#include <vector>

class wxWindow;

// Empties the list, sets sizeOut to size96 × the window screen's DPI / 96 (96 DPI without
// a window) and renders count resources of type "SVG" from firstId on into 32-bit bitmaps
// with alpha of that size, appended in id order. False at the first resource that is
// missing or can't be drawn; the bitmaps made before it stay in the list.
bool LoadSvgBitmaps(std::vector<wxBitmap>& bitmaps, int& sizeOut, UINT firstId, int count, int size96,
                    wxWindow* pWnd);
