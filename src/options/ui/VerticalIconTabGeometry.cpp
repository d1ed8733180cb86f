/*
 * Turns a row's top and bottom, its selection and its icon data into the rectangles the tab strip
 * paints. Both functions depend on their arguments alone, and parts that are not to be drawn keep
 * their defaults.
 */
#include "options/ui/VerticalIconTabGeometry.h"

namespace
{
constexpr int PanelOffset = 208;
constexpr int ItemWidth = 204;
constexpr int BandInset = 2;
constexpr int HighlightLeft = 4;
constexpr int HighlightRight = 198;
constexpr int AccentLeft = 5;
constexpr int AccentRight = 8;
constexpr int AccentInset = 7;
constexpr int IconLeft = 16;
constexpr int TextAfterIcon = 26;
constexpr int TextRight = 192;
} // namespace

TabPanelPaint ComputeTabPanel(const RECT& client)
{
    TabPanelPaint panel;
    panel.rect = RECT{client.left + PanelOffset, client.top, client.right, client.bottom};
    panel.drawn = panel.rect.right - panel.rect.left > 4 && panel.rect.bottom - panel.rect.top > 4;
    return panel;
}

TabItemPaint ComputeTabItem(int clientLeft, int itemTop, int itemBottom, bool selected, int iconIndex,
                            int bitmapCount, bool bitmapIsNull, int iconSize)
{
    const int L = clientLeft;
    TabItemPaint paint;
    paint.item = RECT{L, itemTop, L + ItemWidth, itemBottom};
    paint.band = RECT{L, itemTop + BandInset, L + ItemWidth, itemBottom - BandInset};
    if (selected)
    {
        paint.highlighted = true;
        paint.highlight = RECT{L + HighlightLeft, paint.band.top, L + HighlightRight, paint.band.bottom};
        // An item from 2 to 40 has its band from 4 to 38 and its accent bar from 11 to 31.
        paint.accentBar =
            RECT{L + AccentLeft, paint.band.top + AccentInset, L + AccentRight, paint.band.bottom - AccentInset};
    }
    int textLeft = L + IconLeft;
    if (iconIndex >= 0 && iconIndex < bitmapCount && !bitmapIsNull && iconSize > 0)
    {
        paint.hasIcon = true;
        const int bandHeight = paint.band.bottom - paint.band.top;
        paint.iconX = L + IconLeft;
        // Centres the icon in the band: size 18 in a band from 4 to 38 starts at 4 + 8 = 12.
        paint.iconY = paint.band.top + (bandHeight - iconSize) / 2;
        // Leaves 10 pixels after the icon: size 18 ends at 34 and the text starts at 44. Without
        // an icon the text starts at 16, in the icon's place.
        textLeft = L + iconSize + TextAfterIcon;
    }
    paint.text = RECT{textLeft, paint.band.top, L + TextRight, paint.band.bottom};
    return paint;
}
