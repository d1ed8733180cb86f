#pragma once
// The tabs of the project windows in the flat look: the active tab in the active surface
// with a 2-pixel accent strip along its outer edge (the top, or the bottom for tabs at
// the bottom), an inactive one in the hover colour while the mouse is over it and in the
// background otherwise, a separator line before the next tab, and the texts in the active
// and secondary text colours. The colours are the visual manager's at every drawing.

#include <wx/aui/tabart.h>

struct TabArtColours
{
    wxColour ActiveTab;
    wxColour ActiveStrip;
    wxColour HotTab;
    wxColour InactiveTab;
    wxColour Separator;
    wxColour ActiveText;
    wxColour InactiveText;
};

class CWin11TabArt : public wxAuiGenericTabArt
{
public:
    // The colours the tabs are drawn in now.
    TabArtColours Colours() const;

    wxAuiTabArt* Clone() override;
    void DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page, const wxRect& inRect,
                 int closeButtonState, wxRect* outTabRect, wxRect* outButtonRect, int* xExtent) override;
};
