/*
 * Draws a docking pane's caption as a row of tabs and works out where those tabs lie. DrawCaption
 * gets the group from TabsOf, which asks the function given to the constructor, and leaves the
 * caption to the toolkit when the list is empty. Otherwise TabSpans measures each tab in the
 * caption font, PaneTabSpans turns the widths into places, and the tabs are painted into them.
 */
#include "app/ui/PaneTabArt.h"

#include <wx/control.h>
#include <wx/dc.h>
#include <wx/window.h>

namespace
{
constexpr int TabPadding = 6;
constexpr int ButtonPadding = 2;
constexpr int IconGap = 3;

// The room a tab's icon takes before its text; none without an icon.
int IconRoom(wxWindow* pWindow, const PaneTab& tab)
{
    return tab.Icon.IsOk()
               ? tab.Icon.GetPreferredLogicalSizeFor(pWindow).GetWidth() + pWindow->FromDIP(IconGap)
               : 0;
}
} // namespace

CPaneTabArt::CPaneTabArt(TabsOfPane tabsOf) : m_TabsOf(std::move(tabsOf)) {}

wxAuiDockArt* CPaneTabArt::Clone()
{
    return new CPaneTabArt(*this); // owned by the manager that asked for it
}

std::vector<PaneTab> CPaneTabArt::TabsOf(const wxAuiPaneInfo& pane, int& nShown) const
{
    nShown = 0;
    std::vector<PaneTab> tabs = m_TabsOf ? m_TabsOf(pane, nShown) : std::vector<PaneTab>();
    // A lone tab counts as none, but nShown may keep what the function set, so it only means
    // something beside a list that is not empty.
    if (tabs.size() < 2)
        tabs.clear();
    return tabs;
}

std::vector<PaneTabSpan> CPaneTabArt::TabSpans(wxDC& dc, wxWindow* pWindow, const wxRect& caption,
                                               const wxAuiPaneInfo& pane, const std::vector<PaneTab>& tabs)
{
    // GetRight is the last pixel inside, so 1 is added to get the edge behind it. A caption at x
    // 0, 200 wide, with two buttons of 14 at normal scale ends its tabs at 200 - 2 - 28 = 170.
    int right = caption.GetRight() + 1 - pWindow->FromDIP(ButtonPadding);
    if (pane.HasCloseButton())
        right -= m_buttonSize;
    if (pane.HasPinButton())
        right -= m_buttonSize;
    if (pane.HasMaximizeButton())
        right -= m_buttonSize;
    // DrawCaption sets no font itself: its own measuring and drawing rely on this one staying
    // selected.
    dc.SetFont(m_captionFont);
    std::vector<int> widths;
    for (const PaneTab& tab : tabs)
        widths.push_back(IconRoom(pWindow, tab) + dc.GetTextExtent(tab.Text).x);
    return PaneTabSpans(caption.x, right, widths, pWindow->FromDIP(TabPadding));
}

void CPaneTabArt::DrawCaption(wxDC& dc, wxWindow* pWindow, const wxString& text, const wxRect& rect,
                              wxAuiPaneInfo& pane)
{
    int nShown = 0;
    const std::vector<PaneTab> tabs = TabsOf(pane, nShown);
    if (tabs.empty())
    {
        wxAuiDefaultDockArt::DrawCaption(dc, pWindow, text, rect, pane);
        return;
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    DrawCaptionBackground(dc, rect, false);
    const std::vector<PaneTabSpan> spans = TabSpans(dc, pWindow, rect, pane, tabs);
    const int padding = pWindow->FromDIP(TabPadding);
    const int textHeight = dc.GetTextExtent(wxT("ABCDEFHXfgkj")).y;
    for (size_t i = 0; i < spans.size(); ++i)
    {
        const wxRect tab(spans[i].Left, rect.y, spans[i].Right - spans[i].Left, rect.height);
        const bool bShown = static_cast<int>(i) == nShown;
        // With three tabs and the first one shown, only the second gets a line: the shown tab
        // stands out by its background and the last has no neighbour.
        if (bShown)
            DrawCaptionBackground(dc, tab, true);
        else if (i + 1 < spans.size() && static_cast<int>(i) + 1 != nShown)
        {
            // A thin line apart two tabs that wait behind the shown one.
            dc.SetPen(m_borderPen);
            dc.DrawLine(tab.GetRight(), tab.y + 3, tab.GetRight(), tab.GetBottom() - 2);
            dc.SetPen(*wxTRANSPARENT_PEN);
        }
        // Keeps an icon or text from running into the next tab where the tab is narrow; it is
        // lifted again for each tab, as clipping regions add up to their intersection.
        dc.SetClippingRegion(tab);
        if (tabs[i].Icon.IsOk())
        {
            const wxBitmap icon = tabs[i].Icon.GetBitmapFor(pWindow);
            dc.DrawBitmap(icon, tab.x + padding, rect.y + (rect.height - icon.GetLogicalHeight()) / 2, true);
        }
        const int iconRoom = IconRoom(pWindow, tabs[i]);
        dc.SetTextForeground(bShown ? m_activeCaptionTextColour : m_inactiveCaptionTextColour);
        // A tab 100 wide with padding 6 and 19 for the icon leaves 69 for the text.
        const wxString shown =
            wxControl::Ellipsize(tabs[i].Text, dc, wxELLIPSIZE_END, tab.width - 2 * padding - iconRoom);
        dc.DrawText(shown, tab.x + padding + iconRoom, rect.y + rect.height / 2 - textHeight / 2 - 1);
        dc.DestroyClippingRegion();
    }
}
