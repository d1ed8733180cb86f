/*
 * Paints a button that looks like a link and turns a mouse press and release over it into a
 * wxEVT_BUTTON event. Both constructors go through Init, which connects the handlers; Create then
 * makes the window and sizes it from its label.
 */
#include "ui/controls/AktionButton.h"

#include "foundation/text/drawing/TextMeasuring.h"
#include "ui/controls/ControlColours.h"

#include <wx/dcbuffer.h>

#include <algorithm>

namespace
{
constexpr COLORREF LinkBlue = RGB(0, 0, 255);
constexpr int DotTop = 8;
constexpr int DotSize = 4;
constexpr int LabelIndent = 6;
constexpr int ButtonTextPadding = 20;
} // namespace

CAktionButton::CAktionButton()
{
    Init();
}

CAktionButton::CAktionButton(wxWindow* pParent, wxWindowID id, const wxString& label, const wxPoint& pos,
                             const wxSize& size, long style)
{
    Init();
    Create(pParent, id, label, pos, size, style);
}

void CAktionButton::Init()
{
    Bind(wxEVT_PAINT, &CAktionButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CAktionButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CAktionButton::OnLeftUp, this);
}

bool CAktionButton::Create(wxWindow* pParent, wxWindowID id, const wxString& label, const wxPoint& pos,
                           const wxSize& size, long style)
{
    // wxAutoBufferedPaintDC expects this style; the background is then left to OnPaint, which
    // clears the whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(pParent, id, pos, size, style | wxBORDER_NONE))
        return false;
    // The label has to be set before SetInitialSize, which fills missing dimensions from
    // DoGetBestSize, and that measures the label.
    SetLabel(label);
    SetInitialSize(size);
    return true;
}

// A label of 50 by 15 pixels gives 6 + 50 + 2 = 58 wide and 15 + 4 = 19 high. The height never
// drops below 16, so the dot fits under a small font too.
wxSize CAktionButton::DoGetBestSize() const
{
    wxClientDC dc(const_cast<CAktionButton*>(this));
    dc.SetFont(GetFont());
    const wxSize text = dc.GetTextExtent(GetLabelText());
    return wxSize(LabelIndent + text.x + 2, std::max(text.y + 4, DotTop + DotSize + 4));
}

void CAktionButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    wxWindow* pParent = GetParent();
    dc.SetBackground(wxBrush(pParent ? pParent->GetBackgroundColour() : GetBackgroundColour()));
    dc.Clear();

    const wxColour blue = ToWxColour(LinkBlue);
    dc.SetPen(wxPen(blue, 1));
    dc.SetBrush(wxBrush(blue));
    dc.DrawEllipse(0, DotTop, DotSize, DotSize);

    // In a control narrower than the indent the width becomes 0 instead of negative.
    const wxRect label(LabelIndent, 0, std::max(0, client.x - LabelIndent), client.y);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(GetSysColor(COLOR_BTNFACE))));
    dc.DrawRectangle(label);
    dc.SetFont(GetFont());
    dc.SetTextForeground(blue);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawLabel(GetLabelText(), label, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

void CAktionButton::OnLeftDown(wxMouseEvent& event)
{
    m_bPressed = true;
    event.Skip();
}

void CAktionButton::OnLeftUp(wxMouseEvent& event)
{
    const bool bClick = m_bPressed && wxRect(GetClientSize()).Contains(event.GetPosition());
    // Cleared before the event goes out, so a handler that opens a dialog finds the button no
    // longer pressed.
    m_bPressed = false;
    if (bClick)
    {
        wxCommandEvent clicked(wxEVT_BUTTON, GetId());
        clicked.SetEventObject(this);
        ProcessWindowEvent(clicked);
    }
    event.Skip();
}

// Measures with a fixed font, whatever font the window itself uses.
int GetButtonTextWidth(const wxWindow* pWnd)
{
    const CString text = pWnd ? CString(pWnd->GetLabel().wc_str()) : CString();
    return GetTextWidth(text, L"Segoe UI", 8).cx + ButtonTextPadding;
}
