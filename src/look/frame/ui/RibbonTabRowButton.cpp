/*
 * Paints a button by hand and turns mouse events into clicks. The mouse handler and the setters
 * change flags, text or bitmap and ask for a repaint; OnPaint then picks the drawing from the face
 * and the current state. A press and its release must both fall on the button before Click runs
 * the stored action.
 */
#include "look/frame/ui/RibbonTabRowButton.h"

#include "look/frame/ui/OrvaRibbonArtProvider.h"
#include "look/frame/ui/OrvaRibbonBar.h"
#include "look/frame/ui/Win11VisualManager.h"

#include <wx/dcbuffer.h>

CRibbonTabRowButton::CRibbonTabRowButton(COrvaRibbonBar* pBar, wxWindowID id, Face face)
    : wxWindow(pBar, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_pBar(pBar), m_face(face)
{
    // wxAutoBufferedPaintDC requires this style; it also stops the background from being erased
    // separately before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CRibbonTabRowButton::OnPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &CRibbonTabRowButton::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &CRibbonTabRowButton::OnMouse, this);
    Bind(wxEVT_LEFT_DOWN, &CRibbonTabRowButton::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CRibbonTabRowButton::OnMouse, this);
}

void CRibbonTabRowButton::SetDroppedDown(bool bDroppedDown)
{
    m_bDroppedDown = bDroppedDown;
    Refresh();
    // Painted before returning, so the new look is visible even if the caller goes straight on
    // into a menu's own event loop.
    Update();
}

ApplicationButtonState CRibbonTabRowButton::GetState() const
{
    if (m_bPressed || m_bDroppedDown)
        return ApplicationButtonState::Pressed;
    return m_bHovered ? ApplicationButtonState::Highlighted : ApplicationButtonState::Normal;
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
    // A button without an action ignores the click.
    if (m_action)
        m_action();
}

int CRibbonTabRowButton::TextWidth(int padding) const
{
    // Padding counts on both sides and is used as passed, unscaled: a text 40 wide with padding 6
    // gives 52.
    return GetTextExtent(m_text).x + 2 * padding;
}

void CRibbonTabRowButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxRect rect(GetClientSize());
    // The tab row's own background, as if the button were drawn into the bar.
    const wxPoint position = GetPosition();
    // The bar's rectangle is shifted into the button's coordinates: for a button at (100, 3) it
    // starts at (-100, -3), so the background lines up with the row around it.
    m_pBar->GetArtProvider()->DrawTabCtrlBackground(
        dc, m_pBar, wxRect(-position.x, -position.y, m_pBar->GetClientSize().x, m_pBar->GetTabRowHeight()));
    dc.SetFont(GetFont());
    const ThemeColours& colours = CWin11VisualManager::Get().Colours();
    const wxColour accent = ToWxColour(colours.Accent);
    switch (m_face)
    {
    case Face::Accent:
        // The cast is unchecked: the bar's art provider has to be a COrvaRibbonArtProvider.
        static_cast<COrvaRibbonArtProvider*>(m_pBar->GetArtProvider())->DrawApplicationButton(dc, rect, GetState());
        dc.SetTextForeground(*wxWHITE);
        dc.DrawLabel(m_text, rect, wxALIGN_CENTER);
        break;
    case Face::Prompt:
        dc.SetPen(wxPen(m_bHovered ? accent : ToWxColour(colours.Border)));
        dc.SetBrush(wxBrush(ToWxColour(colours.Window)));
        dc.DrawRectangle(rect);
        dc.SetTextForeground(ToWxColour(colours.TextSecondary));
        dc.DrawLabel(m_text, rect.Deflate(m_pBar->Scale(6), 0), wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
        break;
    case Face::Icon:
        if (m_bHovered)
        {
            dc.SetPen(wxPen(ToWxColour(colours.Border)));
            dc.SetBrush(wxBrush(ToWxColour(colours.Hover)));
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
        // Leaving cancels the press, so a release after dragging out and back in doesn't click.
        if (event.Leaving())
            m_bPressed = false;
        Refresh();
        return;
    }
    if (event.LeftDown())
    {
        m_bPressed = true;
        Refresh();
        return;
    }
    const bool bWasPressed = m_bPressed;
    m_bPressed = false;
    Refresh();
    // Click comes last, with the pressed flag already cleared, so the action finds the button
    // released and no member is used after it.
    if (event.LeftUp() && bWasPressed && wxRect(GetClientSize()).Contains(event.GetPosition()))
        Click();
}
