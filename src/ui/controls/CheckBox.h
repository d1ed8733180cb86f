#pragma once
// The check box of the forms and the options dialog: a flat rounded box with a white
// tick in the accent colour, the label beside it and its own focus frame, all painted
// by the control, which holds its own check state. A user's toggle (click or Space)
// emits the toggled signal and sends the parent a check-box event; a state set by code
// emits nothing.

#include "foundation/system/jobs/Signal.h"
#include "platform/Geometry.h"
#include "platform/wx/CheckStateControl.h"

#include <wx/control.h>

class wxDC;

class CCheckBox : public wxControl, public ICheckStateControl
{
public:
    CCheckBox();
    CCheckBox(wxWindow* pParent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0);

    bool Create(wxWindow* pParent, wxWindowID id, const wxString& label,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    // 0 unchecked, 1 checked, 2 undecided; the box paints bit 0, so undecided looks unchecked.
    int GetCheck() const override { return m_nCheck; }
    void SetCheck(int nCheck) override;

    virtual COLORREF GetBackColor() const { return m_BackColor; }
    virtual void SetBackColor(COLORREF colour);
    virtual void NotifyToggled();

    // The label's size and the focus rectangle of the last painting.
    SIZE GetTextSize() const { return m_TextSize; }
    RECT GetFocusRect() const { return m_FocusRect; }

    bool AcceptsFocus() const override { return true; }

    // Paints box, tick, label and focus frame in the control's client area; the paint
    // handler draws through it.
    void Draw(wxDC& dc);

    // Emitted with a null parameter after each user toggle; receivers read GetCheck.
    CSignal m_ToggledSignal;

protected:
    wxSize DoGetBestSize() const override;

private:
    void Init();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    // The user's toggle: flips the state, tells the parent and the signal's slots.
    void ToggleByUser();

    COLORREF m_BackColor;
    SIZE m_TextSize;
    RECT m_FocusRect;
    int m_nCheck = 0;
    bool m_bPressed = false;
};
