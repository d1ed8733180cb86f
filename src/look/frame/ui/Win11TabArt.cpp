/*
 * Paints the tabs of a wxAUI notebook as flat areas of colour. Only the painting is replaced:
 * measuring, fonts and close bitmaps come from wxAuiGenericTabArt. The colours are fetched anew
 * for each drawing, so a change of theme needs no more than a repaint. The rectangles that DrawTab
 * hands back tell the tab control where the tab and its close button can be clicked.
 */
#include "look/frame/ui/Win11TabArt.h"

#include "look/frame/ui/Win11VisualManager.h"

#include <wx/aui/auibook.h>
#include <wx/dc.h>

#include <algorithm>

namespace
{
// Scaled by FromDIP where it is used: on Windows at 150 % it becomes 12 pixels.
constexpr int TextPadding = 8;
constexpr int StripHeight = 2;

void Fill(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    // Without the transparent pen DrawRectangle would add an outline. The pen stays set, so
    // callers choose their own before drawing lines.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(rect);
}
} // namespace

TabArtColours CWin11TabArt::Colours() const
{
    const ThemeColours& colours = CWin11VisualManager::Get().Colours();
    // The values must stand in the order of the fields of TabArtColours; they are all of one type,
    // so a swap would still compile.
    return {ToWxColour(colours.Window),       ToWxColour(colours.Accent), ToWxColour(colours.Hover),
            ToWxColour(colours.Background),   ToWxColour(colours.Border), ToWxColour(colours.Text),
            ToWxColour(colours.TextSecondary)};
}

wxAuiTabArt* CWin11TabArt::Clone()
{
    return new CWin11TabArt(*this); // owned by the tab control that asked for it
}

void CWin11TabArt::DrawBackground(wxDC& dc, wxWindow*, const wxRect& rect)
{
    const TabArtColours colours = Colours();
    Fill(dc, rect, colours.InactiveTab);
    dc.SetPen(wxPen(colours.Separator));
    // The line runs along the edge that touches the pages: the upper one for tabs at the bottom,
    // else the lower one.
    const int y = (m_flags & wxAUI_NB_BOTTOM) ? rect.y : rect.GetBottom();
    dc.DrawLine(rect.x, y, rect.GetRight() + 1, y);
}

void CWin11TabArt::DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page, const wxRect& inRect,
                           int closeButtonState, wxRect* outTabRect, wxRect* outButtonRect, int* xExtent)
{
    const TabArtColours colours = Colours();
    dc.SetFont(page.active ? m_selectedFont : m_normalFont);
    const wxSize size =
        GetTabSize(dc, wnd, page.caption, page.bitmap, page.active, closeButtonState, xExtent);
    const int height = std::min(size.y, inRect.height);
    // The tab stands on the lower edge of inRect: with y 0, height 30 and a tab 24 high it starts
    // at y 6.
    const wxRect tab(inRect.x, inRect.y + inRect.height - height, size.x, height);
    const bool bBottom = (m_flags & wxAUI_NB_BOTTOM) != 0;

    if (page.active)
    {
        Fill(dc, tab, colours.ActiveTab);
        // GetBottom is the last row inside the tab. For y 6 and height 24 it is 29, so the strip
        // starts at 29 + 1 - 2 = 28 and covers rows 28 and 29.
        Fill(dc, wxRect(tab.x, bBottom ? tab.GetBottom() + 1 - StripHeight : tab.y, tab.width, StripHeight),
             colours.ActiveStrip);
    }
    else
        Fill(dc, tab, page.hover ? colours.HotTab : colours.InactiveTab);
    dc.SetPen(wxPen(colours.Separator));
    // DrawLine leaves out its end point, so the separator stops 4 pixels short of the tab at both
    // ends.
    dc.DrawLine(tab.GetRight(), tab.y + 4, tab.GetRight(), tab.GetBottom() + 1 - 4);

    int x = tab.x + wnd->FromDIP(TextPadding);
    if (page.bitmap.IsOk())
    {
        const wxBitmap bitmap = page.bitmap.GetBitmapFor(wnd);
        dc.DrawBitmap(bitmap, x, tab.y + (tab.height - bitmap.GetLogicalHeight()) / 2, true);
        x += bitmap.GetLogicalWidth() + wnd->FromDIP(3);
    }
    int right = tab.GetRight() - wnd->FromDIP(TextPadding);
    wxRect button;
    if (closeButtonState != wxAUI_BUTTON_STATE_HIDDEN)
    {
        const wxBitmap close =
            (closeButtonState == wxAUI_BUTTON_STATE_DISABLED ? m_disabledCloseBmp : m_activeCloseBmp)
                .GetBitmapFor(wnd);
        button = wxRect(tab.GetRight() - wnd->FromDIP(4) - close.GetLogicalWidth(),
                        tab.y + (tab.height - close.GetLogicalHeight()) / 2, close.GetLogicalWidth(),
                        close.GetLogicalHeight());
        dc.DrawBitmap(close, button.x, button.y, true);
        // The caption now has to end before the button.
        right = button.x - wnd->FromDIP(3);
    }
    dc.SetTextForeground(page.active ? colours.ActiveText : colours.InactiveText);
    const int textHeight = dc.GetCharHeight();
    // A caption that is too long is cut off here, not shortened. The width is kept from going
    // negative when icon and button fill a narrow tab.
    dc.SetClippingRegion(wxRect(x, tab.y, std::max(0, right - x), tab.height));
    dc.DrawText(page.caption, x, tab.y + (tab.height - textHeight) / 2);
    dc.DestroyClippingRegion();

    *outTabRect = tab;
    // The caller may pass null. For a hidden close button the rectangle handed back is empty.
    if (outButtonRect != nullptr)
        *outButtonRect = button;
}
