/*
 * Draws shapes and text through a wxGraphicsContext, while the device context beside it measures
 * the text. Text sets its font on both, because the lines are laid out with one and drawn with the
 * other. The drawing and clip methods do nothing without a graphics context, but measuring still
 * works, as it needs only the device context. Pen, brush and font stay set on the contexts between
 * calls, so each drawing method sets those it depends on. A pushed clip is a saved graphics state
 * and lasts until the matching PopClip.
 */
#include "platform/wx/WxDrawingCanvas.h"

#include "platform/wx/TextWrapping.h"

#include <wx/control.h>
#include <wx/dc.h>
#include <wx/graphics.h>

#include <numbers>
#include <vector>

namespace
{
wxColour ColourOf(CanvasColour colour)
{
    return wxColour(colour.red, colour.green, colour.blue);
}

// Reads up to the first zero character, as no length is passed.
wxString WxText(const CString& text)
{
    return wxString(text.GetString());
}
} // namespace

// CreateFromUnknownDC can give null for a device context it does not support, which is why the
// drawing methods test m_pContext before using it.
CWxDrawingCanvas::CWxDrawingCanvas(wxDC& dc, const wxFont& dialogFont, const wxFont& semiBoldFont)
    : m_pContext(wxGraphicsContext::CreateFromUnknownDC(dc)), m_dc(dc), m_dialogFont(dialogFont),
      m_semiBoldFont(semiBoldFont)
{
    if (m_pContext)
        m_pContext->SetAntialiasMode(wxANTIALIAS_DEFAULT);
}

// Defined here because the header only declares wxGraphicsContext, and unique_ptr needs the
// complete type to delete it.
CWxDrawingCanvas::~CWxDrawingCanvas() = default;

// Callers must have checked m_pContext. A pen width of zero or less selects the transparent pen,
// so that only the fill shows.
void CWxDrawingCanvas::UsePenAndBrush(CanvasColour fill, CanvasColour outline, int penWidth)
{
    m_pContext->SetBrush(wxBrush(ColourOf(fill)));
    if (penWidth > 0)
        m_pContext->SetPen(wxPen(ColourOf(outline), penWidth));
    else
        m_pContext->SetPen(*wxTRANSPARENT_PEN);
}

void CWxDrawingCanvas::RoundedRectangle(const CanvasRect& rect, int radius, CanvasColour fill, CanvasColour outline,
                                        int penWidth)
{
    if (!m_pContext)
        return;
    UsePenAndBrush(fill, outline, penWidth);
    // The outline lies on the pixel centres inside the rectangle.
    const double inset = penWidth > 0 ? penWidth / 2.0 : 0.0;
    // A stroke lies half on each side of its path. With a pen 1 wide and a rectangle from 10 to
    // 20, the path starts at 10.5 and is 9 wide, so the stroke covers 10 to 20 and does not spill
    // over the edge.
    m_pContext->DrawRoundedRectangle(rect.left + inset, rect.top + inset, rect.Width() - 2 * inset,
                                     rect.Height() - 2 * inset, radius);
}

void CWxDrawingCanvas::Ellipse(const CanvasRect& rect, CanvasColour fill, CanvasColour outline, int penWidth)
{
    if (!m_pContext)
        return;
    UsePenAndBrush(fill, outline, penWidth);
    m_pContext->DrawEllipse(rect.left, rect.top, rect.Width(), rect.Height());
}

void CWxDrawingCanvas::Line(CanvasPoint from, CanvasPoint to, CanvasColour colour, int penWidth)
{
    if (!m_pContext)
        return;
    m_pContext->SetPen(wxPen(ColourOf(colour), penWidth));
    m_pContext->StrokeLine(from.x, from.y, to.x, to.y);
}

void CWxDrawingCanvas::Polygon(const CanvasPoint* points, int count, CanvasColour fill, CanvasColour outline,
                               int penWidth)
{
    if (!m_pContext || count < 2)
        return;
    UsePenAndBrush(fill, outline, penWidth);
    std::vector<wxPoint2DDouble> corners;
    for (int i = 0; i < count; ++i)
        corners.emplace_back(points[i].x, points[i].y);
    // DrawLines does not join the last point to the first, so the first corner is repeated: three
    // corners become four points. The count check above ensures that front() has an element.
    corners.push_back(corners.front());
    m_pContext->DrawLines(corners.size(), corners.data());
}

// A font given through SetFont wins, even over the semi-bold font from the constructor. The
// reference points into the canvas, so it must not outlive it.
const wxFont& CWxDrawingCanvas::FontOf(CanvasFont font) const
{
    if (const auto found = m_fonts.find(font); found != m_fonts.end())
        return found->second;
    return font == CanvasFont::SemiBold ? m_semiBoldFont : m_dialogFont;
}

wxArrayString CWxDrawingCanvas::Wrap(const wxString& text, CanvasFont font, int width)
{
    m_dc.SetFont(FontOf(font));
    return WrapWords(m_dc, text, width);
}

// Splits the text into lines with the device context, then places and draws them one by one. When
// flags are combined, word wrap goes before the ellipsis and centring before right alignment.
void CWxDrawingCanvas::Text(const CString& text, const CanvasRect& rect, CanvasFont font, CanvasColour colour,
                            unsigned flags)
{
    if (!m_pContext)
        return;
    m_pContext->SetFont(FontOf(font), ColourOf(colour));
    m_dc.SetFont(FontOf(font));
    wxArrayString lines;
    if (flags & CanvasTextWordWrap)
        lines = Wrap(WxText(text), font, rect.Width());
    else if (flags & CanvasTextEllipsis)
        lines.Add(wxControl::Ellipsize(WxText(text), m_dc, wxELLIPSIZE_END, rect.Width()));
    else
        lines.Add(WxText(text));
    const int lineHeight = m_dc.GetCharHeight();
    const int total = lineHeight * static_cast<int>(lines.size());
    int y = rect.top;
    // Text taller than the rectangle starts above it: three lines of 16 in a height of 40 give (40
    // - 48) / 2 = -4, and the clip below cuts 4 from the top and 4 from the bottom.
    if (flags & CanvasTextVerticalCentre)
        y = rect.top + (rect.Height() - total) / 2;
    // The saved state keeps a clip pushed by the caller.
    m_pContext->PushState();
    m_pContext->Clip(rect.left, rect.top, rect.Width(), rect.Height());
    for (const wxString& line : lines)
    {
        int x = rect.left;
        if (flags & CanvasTextCentre)
            x = rect.left + (rect.Width() - m_dc.GetTextExtent(line).x) / 2;
        else if (flags & CanvasTextRight)
            x = rect.right - m_dc.GetTextExtent(line).x;
        m_pContext->DrawText(line, x, y);
        y += lineHeight;
    }
    m_pContext->PopState();
}

// Draws one line without wrapping or clipping it, unlike Text.
void CWxDrawingCanvas::TurnedText(const CString& text, CanvasPoint at, CanvasFont font, CanvasColour colour)
{
    if (!m_pContext)
        return;
    m_pContext->SetFont(FontOf(font), ColourOf(colour));
    // The context turns counter-clockwise for a positive angle, so the line reads upwards.
    m_pContext->DrawText(WxText(text), at.x, at.y, std::numbers::pi / 2);
}

int CWxDrawingCanvas::TextWidth(const CString& text, CanvasFont font)
{
    m_dc.SetFont(FontOf(font));
    return m_dc.GetTextExtent(WxText(text)).x;
}

// Counts the lines Wrap makes, so the height agrees with what Text draws with word wrap in the
// same font and width. Text without words has no lines and gives 0.
int CWxDrawingCanvas::TextHeight(const CString& text, CanvasFont font, int width)
{
    m_dc.SetFont(FontOf(font));
    return m_dc.GetCharHeight() * static_cast<int>(Wrap(WxText(text), font, width).size());
}

void CWxDrawingCanvas::SetFont(CanvasFont font, const wxFont& wxfont)
{
    m_fonts[font] = wxfont;
}

void CWxDrawingCanvas::FillRoundedRect(const CanvasRectF& rect, double radius, CanvasColour fill)
{
    if (!m_pContext || rect.width <= 0 || rect.height <= 0)
        return;
    // Without this, the pen left by an earlier shape would outline the fill.
    m_pContext->SetPen(*wxTRANSPARENT_PEN);
    m_pContext->SetBrush(wxBrush(ColourOf(fill)));
    if (radius > 0)
        m_pContext->DrawRoundedRectangle(rect.left, rect.top, rect.width, rect.height, radius);
    else
        m_pContext->DrawRectangle(rect.left, rect.top, rect.width, rect.height);
}

// The stroke runs centred on the given edges, half the pen width to each side; no inset is taken
// as in RoundedRectangle.
void CWxDrawingCanvas::StrokeRoundedRect(const CanvasRectF& rect, double radius, CanvasColour outline,
                                         double penWidth)
{
    if (!m_pContext || rect.width <= 0 || rect.height <= 0 || penWidth <= 0)
        return;
    m_pContext->SetBrush(*wxTRANSPARENT_BRUSH);
    // A pen made from wxGraphicsPenInfo keeps a fractional width such as 1.5, which wxPen would
    // not.
    m_pContext->SetPen(m_pContext->CreatePen(wxGraphicsPenInfo(ColourOf(outline)).Width(penWidth)));
    wxGraphicsPath path = m_pContext->CreatePath();
    if (radius > 0)
        path.AddRoundedRectangle(rect.left, rect.top, rect.width, rect.height, radius);
    else
        path.AddRectangle(rect.left, rect.top, rect.width, rect.height);
    m_pContext->StrokePath(path);
}

void CWxDrawingCanvas::Polyline(const CanvasPointF* points, int count, CanvasColour colour, double penWidth)
{
    if (!m_pContext || count < 2 || penWidth <= 0)
        return;
    // Round caps reach half the pen width beyond the first and last points.
    m_pContext->SetPen(m_pContext->CreatePen(
        wxGraphicsPenInfo(ColourOf(colour)).Width(penWidth).Cap(wxCAP_ROUND).Join(wxJOIN_ROUND)));
    // The points go into a single path because joins are formed only between segments of the same
    // path.
    wxGraphicsPath path = m_pContext->CreatePath();
    path.MoveToPoint(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i)
        path.AddLineToPoint(points[i].x, points[i].y);
    m_pContext->StrokePath(path);
}

// Clips nest: a further clip narrows the current one to their intersection, and the saved state is
// what lets PopClip bring the wider one back. Calls must be paired.
void CWxDrawingCanvas::PushClip(const CanvasRect& rect)
{
    if (!m_pContext)
        return;
    m_pContext->PushState();
    m_pContext->Clip(rect.left, rect.top, rect.Width(), rect.Height());
}

void CWxDrawingCanvas::PopClip()
{
    if (m_pContext)
        m_pContext->PopState();
}
