#pragma once
// Where the vertical tab strip paints its parts, worked out without a window so that
// the numbers can be checked on their own. x values count from the client's left edge L.

#include "platform/Geometry.h"

// The white page area right of the tabs; drawn only when it is more than 4 pixels wide
// and high.
struct TabPanelPaint
{
    bool drawn = false;
    RECT rect{};
};

struct TabItemPaint
{
    // The item from L to L + 204 and its inner band, 2 pixels in from top and bottom.
    RECT item{};
    RECT band{};
    // Selected items only: the light highlight and the accent bar at its left.
    bool highlighted = false;
    RECT highlight{};
    RECT accentBar{};
    // The icon's top-left corner, when there is an icon to draw.
    bool hasIcon = false;
    int iconX = 0;
    int iconY = 0;
    // The caption's box; the caption is centred in it vertically and cut with an ellipsis.
    RECT text{};
};

TabPanelPaint ComputeTabPanel(const RECT& client);

// iconIndex is the item's image index, bitmapCount the size of the strip's bitmap list,
// bitmapIsNull whether the bitmap at that index is missing.
TabItemPaint ComputeTabItem(int clientLeft, int itemTop, int itemBottom, bool selected, int iconIndex,
                            int bitmapCount, bool bitmapIsNull, int iconSize);
