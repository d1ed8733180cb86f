#pragma once
// The label of all forms and dialogs: it paints its background in its own colour and
// its text without a background, left- or right-aligned and centred vertically, and
// repaints itself whole when its text changes, so no rest of a longer text remains.

#include "platform/WinTypes.h"

#include <wx/control.h>

class CTransparentStatic : public wxControl
{
public:
    CTransparentStatic() = default;
    CTransparentStatic(wxWindow* pParent, wxWindowID nId, const wxString& text);

    bool Create(wxWindow* pParent, wxWindowID nId, const wxString& text,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    void SetLabel(const wxString& text) override;
    bool AcceptsFocus() const override { return false; }

    // Fills the client area with the background colour and draws the text.
    virtual void DrawItem(wxDC& dc);

    // Where the text starts in a client area: at x = 0, or right-aligned (a text wider
    // than the control then starts left of it and is cut), centred by integer halves.
    static wxPoint GetTextOrigin(const wxSize& client, const wxSize& text, bool rightAligned);

    // Set directly by the owner (white on white pages).
    COLORREF m_crBackground = RGB(240, 240, 240);
    int m_bRightAligned = 0;

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
};
