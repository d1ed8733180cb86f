/*
 * Paints a check box of its own and toggles it by mouse or space bar. Mouse and keyboard meet in
 * ToggleByUser, which changes the state, repaints and then tells the listeners, whereas SetCheck
 * changes the state silently. Draw measures the label, takes box, tick and label positions from
 * GetCheckBoxGeometry and keeps the measured sizes for the focus frame.
 */
#include "ui/controls/CheckBox.h"

#include "ui/controls/CheckBoxGeometry.h"
#include "ui/controls/ControlColours.h"

#include <wx/dcbuffer.h>

#include <algorithm>

namespace
{
constexpr double BoxCornerRadius = 2.5;
constexpr int TickPenWidth = 2;
constexpr int LabelGap = 10;
} // namespace

CCheckBox::CCheckBox()
{
    Init();
}

CCheckBox::CCheckBox(wxWindow* pParent, wxWindowID id, const wxString& label, const wxPoint& pos,
                     const wxSize& size, long style)
{
    Init();
    Create(pParent, id, label, pos, size, style);
}

// Both constructors call this before any window exists, so the handlers and the background colour
// are in place for the first painting.
void CCheckBox::Init()
{
    m_BackColor = CheckBoxDefaultBackColour;
    Bind(wxEVT_PAINT, &CCheckBox::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CCheckBox::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CCheckBox::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN, &CCheckBox::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &CCheckBox::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &CCheckBox::OnFocusChange, this);
}

bool CCheckBox::Create(wxWindow* pParent, wxWindowID id, const wxString& label, const wxPoint& pos,
                       const wxSize& size, long style)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(pParent, id, pos, size, style | wxBORDER_NONE))
        return false;
    SetLabel(label);
    // Comes after SetLabel, because a size left open is filled from the best size, which depends
    // on the label.
    SetInitialSize(size);
    return true;
}

// Sends neither the event nor the signal, so code can set the state without being told of its own
// change. An unchanged value skips the repaint.
void CCheckBox::SetCheck(int nCheck)
{
    if (nCheck == m_nCheck)
        return;
    m_nCheck = nCheck;
    Refresh();
}

void CCheckBox::SetBackColor(COLORREF colour)
{
    m_BackColor = colour;
    Refresh();
}

void CCheckBox::NotifyToggled()
{
    m_ToggledSignal.Emit(nullptr);
}

// Any state other than 0 becomes 0, and 0 becomes 1. The new state is stored before the listeners
// run, so they read the current value; the wxEVT_CHECKBOX handlers come first, the toggled signal
// after them.
void CCheckBox::ToggleByUser()
{
    m_nCheck = m_nCheck == 0 ? 1 : 0;
    Refresh();
    wxCommandEvent clicked(wxEVT_CHECKBOX, GetId());
    clicked.SetEventObject(this);
    clicked.SetInt(m_nCheck);
    ProcessWindowEvent(clicked);
    NotifyToggled();
}

// The width is a margin of 2, 18 for the box, the gap of 10, the text and 2 more: a label of 60 by
// 15 pixels gives 92. The height is 20 here, as 15 + 4 stays below that minimum.
wxSize CCheckBox::DoGetBestSize() const
{
    wxClientDC dc(const_cast<CCheckBox*>(this));
    dc.SetFont(GetFont());
    const wxSize text = dc.GetTextExtent(GetLabelText());
    const int height = std::max(text.y + 4, 20);
    return wxSize(2 + 18 + LabelGap + text.x + 2, height);
}

void CCheckBox::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void CCheckBox::Draw(wxDC& dc)
{
    dc.SetFont(GetFont());
    const wxString label = GetLabelText();
    const wxSize text = dc.GetTextExtent(label);
    // The geometry below and the focus frame at the end both use this size, so it has to be
    // measured with the control's font already selected.
    m_TextSize = {text.x, text.y};

    const wxSize client = GetClientSize();
    const RECT clientRect{0, 0, client.x, client.y};
    dc.SetBackground(wxBrush(ToWxColour(m_BackColor)));
    dc.Clear();

    // The lowest bit alone decides whether the tick is drawn.
    const bool bChecked = (m_nCheck & 1) != 0;
    const bool bEnabled = IsEnabled();
    const CheckBoxGeometry geometry = GetCheckBoxGeometry(clientRect, m_TextSize);
    const CheckBoxColours colours = GetCheckBoxColours(bChecked, bEnabled);

    dc.SetPen(wxPen(ToWxColour(colours.outline), 1));
    dc.SetBrush(wxBrush(ToWxColour(colours.fill)));
    const RECT& box = geometry.box;
    dc.DrawRoundedRectangle(box.left, box.top, box.right - box.left, box.bottom - box.top, BoxCornerRadius);

    if (bChecked)
    {
        wxPen tickPen(ToWxColour(CheckBoxTickColour), TickPenWidth);
        tickPen.SetCap(wxCAP_ROUND);
        tickPen.SetJoin(wxJOIN_ROUND);
        dc.SetPen(tickPen);
        const wxPoint points[3] = {{geometry.tick[0].x, geometry.tick[0].y},
                                   {geometry.tick[1].x, geometry.tick[1].y},
                                   {geometry.tick[2].x, geometry.tick[2].y}};
        dc.DrawLines(3, points);
    }

    const RECT& labelRect = geometry.label;
    // A control too narrow for its label gives a width of 0 rather than a negative one; a longer
    // label is cut with an ellipsis to the width that is left.
    const int labelWidth = std::max(0, static_cast<int>(labelRect.right - labelRect.left));
    const wxString shown = wxControl::Ellipsize(label, dc, wxELLIPSIZE_END, labelWidth);
    dc.SetTextForeground(ToWxColour(colours.label));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawLabel(shown, wxRect(labelRect.left, labelRect.top, labelWidth, labelRect.bottom - labelRect.top),
                 wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    m_FocusRect = geometry.focus;

    if (HasFocus())
    {
        // A dotted frame around the label, one pixel outside it.
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // With the focus rectangle at 30, 3 and a text of 60 by 15 pixels, the frame starts at 29,
        // 2 and is 62 wide and 16 high.
        dc.DrawRectangle(m_FocusRect.left - 1, m_FocusRect.top - 1, m_TextSize.cx + 2, m_TextSize.cy + 1);
    }
}

// Takes the keyboard focus on the press, so the space bar works on this box after a click.
void CCheckBox::OnLeftDown(wxMouseEvent& event)
{
    m_bPressed = true;
    SetFocus();
    event.Skip();
}

void CCheckBox::OnLeftUp(wxMouseEvent& event)
{
    // Like a push button, the click counts when it is released over the control.
    const bool bClick = m_bPressed && wxRect(GetClientSize()).Contains(event.GetPosition());
    m_bPressed = false;
    if (bClick)
        ToggleByUser();
    event.Skip();
}

void CCheckBox::OnKeyDown(wxKeyEvent& event)
{
    // The space bar toggles when pressed without modifiers and is used up here. Other keys are
    // skipped onward, so the usual key handling still gets them.
    if (event.GetKeyCode() == WXK_SPACE && !event.HasAnyModifiers())
    {
        ToggleByUser();
        return;
    }
    event.Skip();
}

// Serves both gaining and losing the focus: the dotted frame depends on HasFocus at painting time,
// so each change needs a repaint.
void CCheckBox::OnFocusChange(wxFocusEvent& event)
{
    Refresh();
    event.Skip();
}
