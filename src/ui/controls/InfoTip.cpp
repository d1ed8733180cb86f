/*
 * Shows a hint in a pop-up window that belongs to the edit and is held by a weak reference, which
 * turns null when the edit takes the window down with it. Show measures the text, works out the
 * place and then reuses the window or makes one; DestroyWindow ends it.
 */
#include "ui/controls/InfoTip.h"

#include "ui/controls/ControlColours.h"

#include <wx/dcclient.h>

namespace
{
constexpr LONG ExtraWidth = 16;
constexpr LONG ExtraHeight = 10;
} // namespace

CInfoTipWindow::CInfoTipWindow(wxWindow* pOwner, const CString& text)
    : wxPopupWindow(pOwner, wxBORDER_SIMPLE), m_Text(text)
{
    SetBackgroundColour(ToWxColour(GetSysColor(COLOR_INFOBK)));
    Bind(wxEVT_PAINT, &CInfoTipWindow::OnPaint, this);
}

void CInfoTipWindow::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize client = GetClientSize();
    dc.SetBackground(wxBrush(ToWxColour(GetSysColor(COLOR_INFOBK))));
    dc.Clear();
    wxWindow* pOwner = GetParent();
    // Show measures the text in the edit's font, so the same font is used here to make it fit.
    dc.SetFont(pOwner ? pOwner->GetFont() : *wxNORMAL_FONT);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(ToWxColour(GetSysColor(COLOR_INFOTEXT)));
    dc.DrawLabel(wxString(m_Text.GetString()), wxRect(client), wxALIGN_CENTER);
}

CInfoTip::~CInfoTip()
{
    DestroyWindow();
}

BOOL CInfoTip::Show(wxWindow* pEdit, const CString& text)
{
    if (pEdit == nullptr || pEdit->GetHandle() == nullptr)
        return FALSE;
    m_Text = text;
    const wxSize textSize = pEdit->GetTextExtent(wxString(text.GetString()));
    const wxRect edit = pEdit->GetScreenRect();
    // wxRect's right and bottom still lie inside the rectangle, RECT's just outside, hence the
    // added 1.
    const RECT place =
        PlaceInfoTip(RECT{edit.GetLeft(), edit.GetTop(), edit.GetRight() + 1, edit.GetBottom() + 1},
                     SIZE{textSize.x, textSize.y});
    if (m_pWindow)
    {
        m_pWindow->SetText(text);
        m_pWindow->Refresh();
    }
    else
    {
        m_pWindow = new CInfoTipWindow(pEdit, text); // a child of the edit, destroyed with it
        if (m_pWindow->GetHandle() == nullptr)
        {
            m_pWindow->Destroy();
            m_pWindow = nullptr;
            return FALSE;
        }
    }
    m_pWindow->SetSize(place.left, place.top, place.right - place.left, place.bottom - place.top);
    m_pWindow->Show();
    return TRUE;
}

void CInfoTip::DestroyWindow()
{
    if (m_pWindow)
        m_pWindow->Destroy();
    // wx may delay deleting a pop-up, so the reference is emptied at once and GetWindow answers
    // null from here on.
    m_pWindow = nullptr;
}

// For an edit from (100, 200) to (300, 220) and a text of 80 by 13, the tip runs from (100, 176)
// to (196, 199). With the edit's top at 10 the tip's top would be -14, so it goes below.
RECT PlaceInfoTip(const RECT& editScreenRect, const SIZE& textSize)
{
    RECT tip;
    tip.left = editScreenRect.left;
    tip.right = tip.left + textSize.cx + ExtraWidth;
    tip.bottom = editScreenRect.top - 1;
    tip.top = tip.bottom - (textSize.cy + ExtraHeight);
    if (tip.top < 0)
    {
        tip.top = editScreenRect.bottom + 1;
        tip.bottom = tip.top + textSize.cy + ExtraHeight;
    }
    return tip;
}
