#pragma once
// The layout of a classic tool bar that holds titled groups: each group is a frame around
// its buttons with the title in a band beside them, below the buttons on a horizontal bar
// and to their left on a vertical one; a title wider than its buttons widens the frame and
// centres them. Buttons outside groups follow each other without gaps; a frame keeps a gap
// before and after it. All in the bar's client coordinates, origin at its top left.

#include "look/ToolbarButtonList.h"

struct ToolbarLayoutMetrics
{
    // The bar's row height and column width as laid out without groups.
    int rowHeight = 0;
    int columnWidth = 0;
    // The height of horizontal text: the title band.
    int textHeight = 0;
    // Inside a frame, around the buttons and the title band.
    int padding = 3;
    // Between a frame and its neighbours.
    int gap = 3;
};

struct ToolbarGroupLayout
{
    // One per button, in button order.
    std::vector<RECT> buttons;
    // One per span, in span order; empty for a span that frames no button.
    std::vector<RECT> frames;
    SIZE size;
};

// The spans are in the order of their first buttons and do not overlap; a missing title
// width counts as 0.
ToolbarGroupLayout ComputeToolbarGroupLayout(const std::vector<SIZE>& buttonSizes,
                                             const std::vector<ToolbarGroupSpan>& spans,
                                             const std::vector<int>& titleWidths,
                                             const ToolbarLayoutMetrics& metrics, bool horizontal);
