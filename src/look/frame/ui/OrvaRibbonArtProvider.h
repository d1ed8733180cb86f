#pragma once
// The ribbon's drawing: the toolkit's own in the flat colours of the visual manager, with
// a tab row tall enough for the windows the ribbon keeps beside its tabs (application
// button, quick access strip, search button), small buttons a third of a large one high,
// a checked button pressed and framed in the accent colour, and the application button's
// rounded accent face. The bar keeps the width the tab row's windows need free of tabs with
// its tab margins. Buttons and panels are labelled a point below the window font, as the
// ribbon's menu font stands below the dialogs' font on the desktop it was drawn for: so the
// widest category still shows every panel open at 1600 pixels.

#include "look/ApplicationButtonFace.h"

#include <wx/ribbon/art.h>

class COrvaRibbonArtProvider : public wxRibbonMSWArtProvider
{
public:
    COrvaRibbonArtProvider();

    // The visual manager's colours as they are now.
    void ApplyFlatColours();
    // The face in the element's rectangle, through the drawing canvas on the device context.
    void DrawApplicationButton(wxDC& dc, const wxRect& rect, ApplicationButtonState state);

    // The tab row is at least this many pixels high.
    void SetMinimumTabRowHeight(int height) { m_nMinimumTabRowHeight = height; }

    wxRibbonArtProvider* Clone() const override;
    int GetTabCtrlHeight(wxDC& dc, wxWindow* wnd, const wxRibbonPageTabInfoArray& pages) override;
    bool GetButtonBarButtonSize(wxDC& dc, wxWindow* wnd, wxRibbonButtonKind kind, wxRibbonButtonBarButtonState size,
                                const wxString& label, wxCoord text_min_width, wxSize bitmap_size_large,
                                wxSize bitmap_size_small, wxSize* button_size, wxRect* normal_region,
                                wxRect* dropdown_region) override;
    void DrawButtonBarButton(wxDC& dc, wxWindow* wnd, const wxRect& rect, wxRibbonButtonKind kind, long state,
                             const wxString& label, const wxBitmap& bitmap_large,
                             const wxBitmap& bitmap_small) override;

private:
    int m_nMinimumTabRowHeight = 0;
};
