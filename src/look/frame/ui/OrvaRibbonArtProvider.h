#pragma once
// The ribbon's drawing: the toolkit's own, with a tab row tall enough for the windows the
// ribbon keeps beside its tabs (application button, quick access strip, search button),
// and small buttons a third of a large one high. The bar keeps the width the tab row's
// windows need free of tabs with its tab margins.

#include <wx/ribbon/art.h>

class COrvaRibbonArtProvider : public wxRibbonMSWArtProvider
{
public:
    // The tab row is at least this many pixels high.
    void SetMinimumTabRowHeight(int height) { m_nMinimumTabRowHeight = height; }

    wxRibbonArtProvider* Clone() const override;
    int GetTabCtrlHeight(wxDC& dc, wxWindow* wnd, const wxRibbonPageTabInfoArray& pages) override;
    bool GetButtonBarButtonSize(wxDC& dc, wxWindow* wnd, wxRibbonButtonKind kind, wxRibbonButtonBarButtonState size,
                                const wxString& label, wxCoord text_min_width, wxSize bitmap_size_large,
                                wxSize bitmap_size_small, wxSize* button_size, wxRect* normal_region,
                                wxRect* dropdown_region) override;

private:
    int m_nMinimumTabRowHeight = 0;
};
