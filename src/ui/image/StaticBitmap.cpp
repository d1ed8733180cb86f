/*
 * Paints a resource picture into a wx control and then lets an optional callback draw on top. A
 * paint event reaches OnPaint, which hands a device context and the client rectangle to DrawItem.
 * The setters just store their values and request no repaint.
 */
#include "ui/image/StaticBitmap.h"
#include "ui/image/CImage.h"
#include "ui/image/ImageHelpers.h"

#include <wx/dcclient.h>

CStaticBitmap::CStaticBitmap(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                             long style)
{
    Create(parent, id, pos, size, style);
}

bool CStaticBitmap::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style)
{
    if (!wxControl::Create(parent, id, pos, size, style | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE))
        return false;
    Bind(wxEVT_PAINT, &CStaticBitmap::OnPaint, this);
    return true;
}

CStaticBitmap::DrawCallback CStaticBitmap::GetDrawCallback() const
{
    return m_fnDraw;
}

void CStaticBitmap::SetDrawCallback(DrawCallback fnDraw)
{
    m_fnDraw = std::move(fnDraw);
}

int CStaticBitmap::GetImageId() const
{
    return m_nImageId;
}

void CStaticBitmap::SetImageId(int nImageId)
{
    m_nImageId = nImageId;
}

void CStaticBitmap::DrawItem(wxDC& dc, const wxRect& itemRect)
{
    CImage image;
    if (LoadPngResource(image, static_cast<UINT>(m_nImageId)) && image.GetWidth() > 0)
    {
        // The height follows from the width: a 200 by 100 picture in a rectangle 300 wide gets 100
        // / 200 * 300 = 150. The check for a positive width above keeps the division valid.
        wxRect target = itemRect;
        const int bottom = static_cast<int>(target.GetTop() + static_cast<double>(image.GetHeight()) /
                                                                  image.GetWidth() * target.GetWidth());
        target.SetHeight(bottom - target.GetTop());
        image.Draw(dc, target);
    }
    if (m_fnDraw)
        m_fnDraw(dc, itemRect);
}

void CStaticBitmap::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawItem(dc, GetClientRect());
}
