/*
 * Draws a one-line label with its own buffered paint handler. The paint event leads to DrawItem,
 * which reads the colours, font and alignment anew each time, so a directly changed field shows at
 * the next paint.
 */
#include "ui/dialogs/TransparentStatic.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

CTransparentStatic::CTransparentStatic(wxWindow* pParent, wxWindowID nId, const wxString& text)
{
    Create(pParent, nId, text);
}

bool CTransparentStatic::Create(wxWindow* pParent, wxWindowID nId, const wxString& text, const wxPoint& pos,
                                const wxSize& size)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style; the toolkit then leaves the background
    // to the handler.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(pParent, nId, pos, size, wxBORDER_NONE))
        return false;
    wxControl::SetLabel(text);
    Bind(wxEVT_PAINT, &CTransparentStatic::OnPaint, this);
    return true;
}

void CTransparentStatic::SetLabel(const wxString& text)
{
    wxControl::SetLabel(text);
    Refresh(true);
    // Paints at once instead of waiting for the event loop, so the text shows even while the
    // caller keeps the thread busy.
    Update();
}

wxPoint CTransparentStatic::GetTextOrigin(const wxSize& client, const wxSize& text, bool rightAligned)
{
    const int x = rightAligned ? client.x - text.x : 0;
    // The halves are cut separately: client height 20 and text height 13 give 10 - 6 - 1 = 3.
    const int y = client.y / 2 - text.y / 2 - 1;
    return wxPoint(x, y);
}

void CTransparentStatic::DrawItem(wxDC& dc)
{
    const wxFont previousFont = dc.GetFont();
    dc.SetFont(GetFont());
    const wxSize client = GetClientSize();
    const wxColour background(GetRValue(m_crBackground), GetGValue(m_crBackground),
                              GetBValue(m_crBackground));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(background));
    dc.DrawRectangle(0, 0, client.x, client.y);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(GetForegroundColour());
    const wxString text = GetLabel();
    const wxSize extent = dc.GetTextExtent(text);
    const wxPoint origin = GetTextOrigin(client, extent, m_bRightAligned != 0);
    dc.DrawText(text, origin.x, origin.y);
    // Puts back the font of the DC passed in; pen, brush and text colour stay changed.
    if (previousFont.IsOk())
        dc.SetFont(previousFont);
}

wxSize CTransparentStatic::DoGetBestClientSize() const
{
    wxClientDC dc(const_cast<CTransparentStatic*>(this));
    dc.SetFont(GetFont());
    return dc.GetTextExtent(GetLabel());
}

void CTransparentStatic::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DrawItem(dc);
}
