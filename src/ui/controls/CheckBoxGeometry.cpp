/*
 * Computes layout and colours for a check box from its arguments alone, drawing nothing and
 * keeping nothing. The box is placed first; the tick is scaled from its side, and label and focus
 * frame start from its right edge, so a change to the box carries the rest along.
 */
#include "ui/controls/CheckBoxGeometry.h"

#include <algorithm>

namespace
{
constexpr LONG FullBoxSize = 18;
constexpr LONG FullBoxMinHeight = 20;
constexpr LONG SmallestBoxSize = 14;
constexpr LONG BoxIndent = 2;
constexpr LONG LabelGap = 10;

constexpr COLORREF Accent = RGB(0, 103, 192);
constexpr COLORREF CheckedDisabled = RGB(160, 160, 160);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF OutlineEnabled = RGB(134, 134, 134);
constexpr COLORREF OutlineDisabled = RGB(190, 190, 190);
constexpr COLORREF LabelEnabled = RGB(27, 27, 27);
constexpr COLORREF LabelDisabled = RGB(140, 140, 140);
} // namespace

CheckBoxGeometry GetCheckBoxGeometry(const RECT& client, const SIZE& textSize)
{
    const LONG h = client.bottom - client.top;
    // A height of 20 gives 18, 17 gives 15 and 10 gives 14; in the last case the box is taller
    // than the client and starts 2 above it.
    const LONG b = h >= FullBoxMinHeight ? FullBoxSize : std::max(h - 2, SmallestBoxSize);

    CheckBoxGeometry geometry;
    geometry.box.left = client.left + BoxIndent;
    geometry.box.right = geometry.box.left + b;
    geometry.box.top = client.top + (h - b) / 2;
    geometry.box.bottom = geometry.box.top + b;

    const LONG left = geometry.box.left;
    const LONG top = geometry.box.top;
    // Multiplying before dividing keeps whole-number percentages usable: with a side of 18 the
    // first point lies 432 / 100 = 4 right and 936 / 100 = 9 down.
    geometry.tick[0] = {left + b * 24 / 100, top + b * 52 / 100};
    geometry.tick[1] = {left + b * 43 / 100, top + b * 72 / 100};
    geometry.tick[2] = {left + b * 77 / 100, top + b * 30 / 100};

    geometry.label = client;
    geometry.label.left = geometry.box.right + LabelGap;

    geometry.focus.left = geometry.box.right + LabelGap;
    geometry.focus.top = client.top + (h - textSize.cy) / 2;
    geometry.focus.right = geometry.focus.left + textSize.cx;
    geometry.focus.bottom = client.top + (h + textSize.cy) / 2;
    return geometry;
}

CheckBoxColours GetCheckBoxColours(BOOL bChecked, BOOL bEnabled)
{
    const COLORREF label = bEnabled ? LabelEnabled : LabelDisabled;
    if (bChecked)
    {
        // Fill and outline share one colour, so a checked box shows no separate edge.
        const COLORREF colour = bEnabled ? Accent : CheckedDisabled;
        return {colour, colour, label};
    }
    return {White, bEnabled ? OutlineEnabled : OutlineDisabled, label};
}
