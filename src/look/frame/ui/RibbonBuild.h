#pragma once
// Builds the main window's ribbon from its model in the current language and at the
// frame's resolution, and builds it again after a change of either.

#include "look/RibbonModel.h"

#include <wx/bitmap.h>

#include <vector>

class COrvaRibbonApplicationButton;
class COrvaRibbonBar;
class COrvaRibbonCategory;
class wxWindow;

// Fills an empty bar: the application button's text and size, the categories with their
// panels and buttons, the search button and the quick access commands. A category not
// shown makes its panels and buttons when it is first shown, with the texts of now.
void BuildRibbon(COrvaRibbonBar* pBar, COrvaRibbonApplicationButton* pApplicationButton, wxWindow* pFrame);
// Removes every category and builds again, keeping the selected category where it still
// exists. False while the frame or the bar has no window.
bool RebuildRibbon(COrvaRibbonBar* pBar, COrvaRibbonApplicationButton* pApplicationButton, wxWindow* pFrame);

// The command icons that every category shows, small and large, at a window's resolution.
struct RibbonIcons
{
    int SmallPixels = 0;
    int LargePixels = 0;
    std::vector<wxBitmap> Small;
    std::vector<wxBitmap> Large;
};
RibbonIcons RenderRibbonIcons(wxWindow* pWnd);
// The category's small and large icon lists: the bitmaps are shared, not drawn again.
void SetCategoryImages(COrvaRibbonCategory* pCategory, const RibbonIcons& icons);
// The 65 command icons at size96 scaled to the window's resolution. Nothing for a size
// below 1; when one of the first 26 cannot be rendered the list stays as it was, when one
// of the other 39 cannot, the list holds the first 26 only.
void LoadSvgIconImages(std::vector<wxBitmap>& images, int size96, wxWindow* pWnd);
