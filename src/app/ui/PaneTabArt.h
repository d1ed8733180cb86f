#pragma once
// The docking panes' look with tabs: the caption of a pane that has others of its group
// waiting behind it shows one tab per pane with its icon and caption, the shown one in
// the active caption's colours; a pane alone keeps the toolkit's caption.

#include "app/PaneTabGroups.h"

#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>

#include <functional>
#include <vector>

// One tab of a caption: its pane's caption and icon (invalid for none).
struct PaneTab
{
    wxString Text;
    wxBitmapBundle Icon;
};

class CPaneTabArt : public wxAuiDefaultDockArt
{
public:
    // The tabs of the pane's group and the index of the pane among them; fewer than two
    // tabs draw the plain caption.
    using TabsOfPane = std::function<std::vector<PaneTab>(const wxAuiPaneInfo& pane, int& nShown)>;

    explicit CPaneTabArt(TabsOfPane tabsOf);

    wxAuiDockArt* Clone() override;
    void DrawCaption(wxDC& dc, wxWindow* pWindow, const wxString& text, const wxRect& rect,
                     wxAuiPaneInfo& pane) override;

    // The tabs' places in a caption: the room from the caption's left edge to its buttons.
    std::vector<PaneTabSpan> TabSpans(wxDC& dc, wxWindow* pWindow, const wxRect& caption,
                                      const wxAuiPaneInfo& pane, const std::vector<PaneTab>& tabs);
    // The tabs of the pane's group; empty unless there are two or more.
    std::vector<PaneTab> TabsOf(const wxAuiPaneInfo& pane, int& nShown) const;

private:
    TabsOfPane m_TabsOf;
};
