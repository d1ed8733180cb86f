#pragma once
// The images of a classic tool bar and the program's menu images, rendered from the SVG
// icons at the tool bar window's resolution.

#include "platform/WinTypes.h"

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <vector>

class wxWindow;

// One bar's images at one size, with the size of its buttons.
struct ToolbarImageSet
{
    std::vector<wxBitmap> Images;
    int ImageSize = 0;
    wxSize ButtonSize;
};

// A tool bar button around an image of that many pixels.
wxSize ToolbarButtonSize(int imagePixels);
// A menu item's button around a command image of that many pixels.
wxSize MenuButtonSize(int imagePixels);

// The command images the menus show beside their items (16 pixels at 96 dpi).
ToolbarImageSet& GetMenuImageSet();

// Renders count ids at size96 scaled to the window's resolution into the bar's set and sets
// its button size. False, with the set as it was, without ids, for a count or size below 1
// or when one id cannot be rendered. The same ids at the menu size then replace the menu
// images when all of them render; otherwise those stay as they were.
bool SetToolbarSvgImages(ToolbarImageSet& target, const UINT* pIds, int count, int size96, const wxWindow* pWnd);
