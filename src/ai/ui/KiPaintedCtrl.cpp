/*
 * Paints a diagram by giving a drawing function a canvas over a device: the buffered screen device
 * in a paint event, a bitmap in Render. Both go through Draw, so the picture and the screen agree.
 * The least-height function is used only for the best size, by which a layout can make the control
 * higher. The two derived controls differ just in the functions they pass on, and the map passes
 * no least height.
 */
#include "ai/ui/KiPaintedCtrl.h"

#include "ai/KiFlowDrawing.h"
#include "ai/KiMapDrawing.h"
#include "platform/wx/WxDrawingCanvas.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

#include <algorithm>

CKiPaintedCtrl::CKiPaintedCtrl(wxWindow* pParent, int id, const wxRect& rect, const wxFont& dialogFont,
                               const wxFont& semiBoldFont, int dpi, KiDiagramDrawing drawing,
                               KiDiagramLeastHeight leastHeight)
    : m_dialogFont(dialogFont), m_semiBoldFont(semiBoldFont), m_dpi(dpi), m_drawing(std::move(drawing)),
      m_leastHeight(std::move(leastHeight)), m_nMadeHeight(rect.height)
{
    // The paint covers every pixel, so the background is never erased first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The drawing is fitted to the whole size, so a resize must repaint everything and not only
    // the newly uncovered strip.
    Create(pParent, id, rect.GetPosition(), rect.GetSize(), wxFULL_REPAINT_ON_RESIZE);
    SetCursor(wxCursor(wxCURSOR_ARROW));
    Bind(wxEVT_PAINT, &CKiPaintedCtrl::OnPaint, this);
}

void CKiPaintedCtrl::Draw(wxDC& dc, const wxSize& size) const
{
    CWxDrawingCanvas canvas(dc, m_dialogFont, m_semiBoldFont);
    m_drawing(canvas, size.x, size.y, m_dpi);
}

void CKiPaintedCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, GetClientSize());
}

wxSize CKiPaintedCtrl::DoGetBestSize() const
{
    // The height is measured for the current width, so the answer holds only as long as that width
    // stays.
    const int width = GetSize().x;
    if (!m_leastHeight)
        return wxSize(width, m_nMadeHeight);
    // Measuring text needs a device; one pixel is enough, as nothing drawn here is kept.
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    CWxDrawingCanvas canvas(dc, m_dialogFont, m_semiBoldFont);
    return wxSize(width, std::max(m_nMadeHeight, m_leastHeight(canvas, width, m_dpi)));
}

wxBitmap CKiPaintedCtrl::Render() const
{
    const wxSize size = GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC dc(bitmap);
    Draw(dc, size);
    // The bitmap has to be released from the device before it is handed out.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

CKiMapCtrl::CKiMapCtrl(wxWindow* pParent, int id, const wxRect& rect, const wxFont& dialogFont,
                       const wxFont& semiBoldFont, int dpi)
    : CKiPaintedCtrl(pParent, id, rect, dialogFont, semiBoldFont, dpi, DrawKiMap)
{
}

CKiFlowCtrl::CKiFlowCtrl(wxWindow* pParent, int id, const wxRect& rect, const wxFont& dialogFont,
                         const wxFont& semiBoldFont, int dpi)
    : CKiPaintedCtrl(pParent, id, rect, dialogFont, semiBoldFont, dpi, DrawKiFlow, KiFlowLeastHeight)
{
}
