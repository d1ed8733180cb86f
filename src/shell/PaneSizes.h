#pragma once
// The stored size of a docking pane, "PaneSizes"/"Pane-%d" as "%d,%d" (width, height).
// A size is applied only when both values are above 20, so that a pane squeezed to a
// sliver once never comes back as one.

#include "platform/CString.h"

struct PaneSize
{
    int Width = 0;
    int Height = 0;
};

CString PaneSizeEntry(int nPaneId);
CString PaneSizeText(const PaneSize& size);
// False unless the text holds two numbers.
bool ParsePaneSize(const CString& text, PaneSize& size);
bool IsPaneSizeApplicable(const PaneSize& size);
