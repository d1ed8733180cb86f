#pragma once
// The link-like action button of the forms: its label in blue with a small blue dot
// in front, painted by the control. A click sends the parent a button event.

#include <wx/control.h>

class CAktionButton : public wxControl
{
public:
    CAktionButton();
    CAktionButton(wxWindow* pParent, wxWindowID id, const wxString& label,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    bool Create(wxWindow* pParent, wxWindowID id, const wxString& label,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

protected:
    wxSize DoGetBestSize() const override;

private:
    void Init();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    bool m_bPressed = false;
};

// The width an action button needs in the layout: its label measured in "Segoe UI" 8
// plus 20 pixels; a missing window counts as one without a label.
int GetButtonTextWidth(const wxWindow* pWnd);
