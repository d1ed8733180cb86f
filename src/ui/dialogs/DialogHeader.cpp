/*
 * Draws a form's title with a line below it, in the place where the scrolled form would show it.
 * Painting measures the title in the header font, takes the scroll position in pixels and lets
 * GetDialogHeaderGeometry work out the coordinates without drawing. Because that position is
 * subtracted there, the device context must not be shifted for scrolling as well.
 */
#include "ui/dialogs/DialogHeader.h"

#include "platform/WinTypes.h"

#include <wx/dc.h>
#include <wx/pen.h>
#include <wx/scrolwin.h>
#include <wx/window.h>

namespace
{
constexpr COLORREF HeaderLineColour = RGB(81, 81, 209);
constexpr int HeaderLineWidth = 2;

// The scroll position in pixels; windows that do not scroll are at 0, 0.
wxPoint ScrollPosition(const wxWindow* pWnd)
{
    const auto* pScrolled = dynamic_cast<const wxScrollHelper*>(pWnd);
    if (pScrolled == nullptr)
        return wxPoint(0, 0);
    int unitX = 0;
    int unitY = 0;
    // The view start counts scroll units, not pixels: a start of 3 with 10 pixels per unit is 30
    // pixels.
    pScrolled->GetScrollPixelsPerUnit(&unitX, &unitY);
    const wxPoint start = pScrolled->GetViewStart();
    return wxPoint(start.x * unitX, start.y * unitY);
}
} // namespace

DialogHeaderGeometry GetDialogHeaderGeometry(SIZE titleExtent, int sx, int sy, int leftOffset)
{
    DialogHeaderGeometry geometry;
    // An unscrolled title of 80 by 16 with no offset is drawn at 12, 9, and its line runs from 8
    // to 96 at y 29: 4 pixels beyond the text on each side and 4 below it.
    geometry.lineY = titleExtent.cy - sy + 13;
    geometry.lineLeft = 8 + leftOffset - sx;
    geometry.lineRight = titleExtent.cx - sx + 16 + leftOffset;
    geometry.titleX = 12 + leftOffset - sx;
    geometry.titleY = 9 - sy;
    return geometry;
}

int PaintDialogHeader(wxWindow* pWnd, wxDC& dc, const CString& title, int leftOffset)
{
    if (pWnd == nullptr)
        return -1;
    const wxFont previousFont = dc.GetFont();
    // Must be set before GetTextExtent, which measures with the device context's current font.
    dc.SetFont(wxFont(wxFontInfo(10).FaceName(wxT("Verdana"))));
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString text(title.GetString());
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetTextExtent(text, &width, &height);
    const wxPoint scroll = ScrollPosition(pWnd);
    const DialogHeaderGeometry geometry = GetDialogHeaderGeometry({width, height}, scroll.x, scroll.y, leftOffset);

    const wxPen previousPen = dc.GetPen();
    dc.SetPen(
        wxPen(wxColour(GetRValue(HeaderLineColour), GetGValue(HeaderLineColour), GetBValue(HeaderLineColour)),
              HeaderLineWidth, wxPENSTYLE_SOLID));
    dc.DrawLine(geometry.lineLeft, geometry.lineY, geometry.lineRight, geometry.lineY);
    dc.SetPen(previousPen);
    dc.DrawText(text, geometry.titleX, geometry.titleY);
    if (previousFont.IsOk())
        dc.SetFont(previousFont);
    return geometry.lineY;
}
