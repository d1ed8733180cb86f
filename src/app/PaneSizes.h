#pragma once
// The stored size of a docking pane, "PaneSizes"/"Pane-%d" as "%d,%d" (width, height).
// A size is applied only when both values are above 20, so that a pane squeezed to a
// sliver once never comes back as one. The place a pane was last docked at,
// "RectRecentDocked", is a rectangle of four 32-bit integers, little-endian: left, top,
// right, bottom.

#include "platform/CString.h"

#include <vector>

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

struct PaneRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

std::vector<BYTE> RecentDockedBytes(const PaneRect& rect);
// False unless there are exactly 16 bytes.
bool ParseRecentDocked(const std::vector<BYTE>& bytes, PaneRect& rect);
PaneSize SizeOf(const PaneRect& rect);
