/*
 * Paints in layers, each over the one before: the grey fill, then the picture if there is one,
 * then the title. Paint hands the y from PaintPicture to PaintTexts, which places the title
 * without it.
 */
#include "app/ui/MdiBackground.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include <cstdlib>

void CMdiBackgroundPainter::Paint(wxDC& dc, const wxRect& rect)
{
    dc.SetBrush(wxBrush(wxColour(210, 210, 210)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    PaintTexts(dc, rect, PaintPicture(dc, rect));
}

int CMdiBackgroundPainter::PaintPicture(wxDC& dc, const wxRect& rect)
{
    if (!m_Data.Picture.IsOk())
        return rect.y + 10;
    dc.DrawBitmap(m_Data.Picture, rect.x + 10, rect.y + 10, true);
    // Ten units above the picture and ten below: a height of 100 with the top at 0 gives 120.
    return rect.y + m_Data.Picture.GetHeight() + 20;
}

void CMdiBackgroundPainter::PaintTexts(wxDC& dc, const wxRect& rect, int /*y*/)
{
    // A quarter larger than the system's default GUI font.
    const int height = std::abs(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPixelSize().y) * 125 / 100;
    // The size is in pixels, and a width of 0 lets the font choose its own: a system font 16
    // pixels high gives 16 * 125 / 100 = 20.
    wxFont bold(wxFontInfo(wxSize(0, height)).FaceName(wxT("Verdana")).Bold());
    dc.SetFont(bold);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(wxString(m_Data.Title.GetString()), rect.x + 150, rect.y + 10);
}
