#include "look/frame/ui/RibbonTabRowButton.h"

#include "look/frame/ui/OrvaRibbonBar.h"

#include <wx/dcbuffer.h>

namespace
{
const wxColour AccentColour(0x00, 0x67, 0xC0);
const wxColour HoverColour(0xDB, 0xEA, 0xFE);
const wxColour PromptBorderColour(0xA0, 0xA8, 0xB4);
const wxColour PromptTextColour(0x5F, 0x68, 0x74);
} // namespace

CRibbonTabRowButton::CRibbonTabRowButton(COrvaRibbonBar* pBar, wxWindowID id, Face face)
    : wxWindow(pBar, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_pBar(pBar), m_face(face)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CRibbonTabRowButton::OnPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &CRibbonTabRowButton::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &CRibbonTabRowButton::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CRibbonTabRowButton::OnMouse, this);
}

void CRibbonTabRowButton::SetText(const wxString& text)
{
    m_text = text;
    Refresh();
}

void CRibbonTabRowButton::SetBitmap(const wxBitmap& bitmap)
{
    m_bitmap = bitmap;
    Refresh();
}

void CRibbonTabRowButton::Click()
{
    if (m_action)
        m_action();
}

int CRibbonTabRowButton::TextWidth(int padding) const
{
    return GetTextExtent(m_text).x + 2 * padding;
}

void CRibbonTabRowButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxRect rect(GetClientSize());
    // The tab row's own background, as if the button were drawn into the bar.
    const wxPoint position = GetPosition();
    m_pBar->GetArtProvider()->DrawTabCtrlBackground(
        dc, m_pBar, wxRect(-position.x, -position.y, m_pBar->GetClientSize().x, m_pBar->GetTabRowHeight()));
    dc.SetFont(GetFont());
    switch (m_face)
    {
    case Face::Accent:
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_bHovered ? AccentColour.ChangeLightness(115) : AccentColour));
        dc.DrawRectangle(rect);
        dc.SetTextForeground(*wxWHITE);
        dc.DrawLabel(m_text, rect, wxALIGN_CENTER);
        break;
    case Face::Prompt:
        dc.SetPen(wxPen(m_bHovered ? AccentColour : PromptBorderColour));
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(rect);
        dc.SetTextForeground(PromptTextColour);
        dc.DrawLabel(m_text, rect.Deflate(m_pBar->Scale(6), 0), wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
        break;
    case Face::Icon:
        if (m_bHovered)
        {
            dc.SetPen(wxPen(AccentColour.ChangeLightness(160)));
            dc.SetBrush(wxBrush(HoverColour));
            dc.DrawRectangle(rect);
        }
        if (m_bitmap.IsOk())
            dc.DrawBitmap(m_bitmap, (rect.width - m_bitmap.GetWidth()) / 2, (rect.height - m_bitmap.GetHeight()) / 2,
                          true);
        break;
    }
}

void CRibbonTabRowButton::OnMouse(wxMouseEvent& event)
{
    if (event.Entering() || event.Leaving())
    {
        m_bHovered = event.Entering();
        Refresh();
        return;
    }
    if (event.LeftUp() && wxRect(GetClientSize()).Contains(event.GetPosition()))
        Click();
}
