/*
 * Paints the stack picture by turning the shapes from BuildScanStackPicture into wxGraphicsContext
 * calls. SetState only stores the two inputs; OnPaint reads them with the current client size,
 * builds the shapes anew and draws them in list order, so later shapes cover earlier ones.
 */
#include "scanning/ui/ScanStackPreview.h"

#include "scanning/ScanStackPicture.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include <memory>

namespace
{
// The top byte is alpha, then red, green and blue, while wxColour takes alpha last: 0x80FF0000
// becomes (255, 0, 0, 128).
wxColour FromArgb(std::uint32_t argb)
{
    return wxColour(static_cast<unsigned char>(argb >> 16), static_cast<unsigned char>(argb >> 8),
                    static_cast<unsigned char>(argb), static_cast<unsigned char>(argb >> 24));
}

wxPenStyle PenStyleOf(StackPen pen)
{
    switch (pen)
    {
    case StackPen::dashed:
        return wxPENSTYLE_SHORT_DASH;
    case StackPen::dotted:
        return wxPENSTYLE_DOT;
    default:
        return wxPENSTYLE_SOLID;
    }
}

void Draw(wxGraphicsContext& gc, const StackShape& shape)
{
    if (shape.Pen != StackPen::none)
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(FromArgb(shape.PenColour), shape.PenWidth)
                                   .Style(PenStyleOf(shape.Pen))));
    else
        gc.SetPen(wxNullGraphicsPen);
    gc.SetBrush(shape.Filled ? gc.CreateBrush(wxBrush(FromArgb(shape.Fill))) : wxNullGraphicsBrush);
    const StackPoint& a = shape.Points[0];
    switch (shape.kind)
    {
    // Points 0 and 1 are opposite corners, so (10, 20) and (50, 80) give a shape 40 wide and 60
    // high.
    case StackShape::Kind::rectangle:
        gc.DrawRectangle(a.x, a.y, shape.Points[1].x - a.x, shape.Points[1].y - a.y);
        break;
    case StackShape::Kind::circle:
        gc.DrawEllipse(a.x, a.y, shape.Points[1].x - a.x, shape.Points[1].y - a.y);
        break;
    case StackShape::Kind::triangle:
    {
        wxGraphicsPath path = gc.CreatePath();
        path.MoveToPoint(a.x, a.y);
        path.AddLineToPoint(shape.Points[1].x, shape.Points[1].y);
        path.AddLineToPoint(shape.Points[2].x, shape.Points[2].y);
        path.CloseSubpath();
        gc.DrawPath(path);
        break;
    }
    case StackShape::Kind::line:
        gc.StrokeLine(a.x, a.y, shape.Points[1].x, shape.Points[1].y);
        break;
    case StackShape::Kind::text:
    {
        // Width 0 lets the font choose its own width; adding 0.5 rounds the height, so 11.6
        // becomes 12 pixels.
        wxFont font(wxFontInfo(wxSize(0, static_cast<int>(shape.TextHeight + 0.5))).Family(wxFONTFAMILY_SWISS).Bold());
        gc.SetFont(font, FromArgb(shape.Fill));
        const wxString text(shape.Text.GetString());
        double width = 0;
        double height = 0;
        gc.GetTextExtent(text, &width, &height);
        // The text is centred in the box of points 0 and 1; a text larger than the box sticks out
        // equally on both sides.
        const double boxWidth = shape.Points[1].x - a.x;
        const double boxHeight = shape.Points[1].y - a.y;
        gc.DrawText(text, a.x + (boxWidth - width) / 2, a.y + (boxHeight - height) / 2);
        break;
    }
    }
}
} // namespace

CScanStackPreview::CScanStackPreview(wxWindow* pParent, wxWindowID id)
    : wxWindow(pParent, id, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE)
{
    // Painted whole on each paint: no erasing first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CScanStackPreview::OnPaint, this);
}

// Does not repaint: the caller must refresh the window afterwards.
void CScanStackPreview::SetState(bool connected, int pages)
{
    m_bConnected = connected;
    m_nPages = pages;
}

void CScanStackPreview::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    // Declared after the buffered DC and so destroyed before it: the drawing is finished when the
    // buffer is copied to the window.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc)
        return;
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    for (const StackShape& shape : BuildScanStackPicture(size.x, size.y, m_bConnected, m_nPages))
        Draw(*gc, shape);
}
