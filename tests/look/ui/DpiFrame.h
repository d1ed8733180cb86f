#pragma once
// A frame that answers the resolution a test chooses, so that sizes scaled to a window's
// resolution can be checked at any dpi on the virtual display.

#include <wx/frame.h>

class CDpiFrame : public wxFrame
{
public:
    explicit CDpiFrame(int dpi, const wxSize& size = wxDefaultSize)
        : wxFrame(nullptr, wxID_ANY, wxT("dpi"), wxDefaultPosition, size), m_nDpi(dpi)
    {
    }
    wxSize GetDPI() const override { return wxSize(m_nDpi, m_nDpi); }

private:
    int m_nDpi;
};
