/*
 * Draws the caption of a docked pane as a row of tabs when several contents share that pane, and
 * as the usual caption otherwise. DrawCaption asks the callback given at construction for the tab
 * texts and the shown index, has TabSpans work out where each tab lies, and then paints them one
 * by one.
 */
#include "shell/ui/PaneTabArt.h"

#include <wx/control.h>
#include <wx/dc.h>
#include <wx/window.h>

namespace
{
constexpr int TabPadding = 6;
constexpr int ButtonPadding = 2;
} // namespace

CPaneTabArt::CPaneTabArt(TabsOfPane tabsOf) : m_TabsOf(std::move(tabsOf)) {}

wxAuiDockArt* CPaneTabArt::Clone()
{
    return new CPaneTabArt(*this); // owned by the manager that asked for it
}

// Fewer than two texts are cleared, because a single tab offers no choice; DrawCaption takes the
// empty result as the sign to draw the default caption.
std::vector<wxString> CPaneTabArt::TabsOf(const wxAuiPaneInfo& pane, int& nShown) const
{
    nShown = 0;
    std::vector<wxString> texts = m_TabsOf ? m_TabsOf(pane, nShown) : std::vector<wxString>();
    if (texts.size() < 2)
        texts.clear();
    return texts;
}

std::vector<PaneTabSpan> CPaneTabArt::TabSpans(wxDC& dc, wxWindow* pWindow, const wxRect& caption,
                                               const wxAuiPaneInfo& pane, const std::vector<wxString>& texts)
{
    // GetRight is the last pixel inside the caption, hence the + 1. A caption from 0 with a width
    // of 200 gives 200, less 2 at normal scaling, so the tabs end at 198 before each present
    // button takes its own width.
    int right = caption.GetRight() + 1 - pWindow->FromDIP(ButtonPadding);
    if (pane.HasCloseButton())
        right -= m_buttonSize;
    if (pane.HasPinButton())
        right -= m_buttonSize;
    if (pane.HasMaximizeButton())
        right -= m_buttonSize;
    // The font stays selected after the return, and DrawCaption relies on that: its text height,
    // shortening and drawing all use the font the widths were measured with.
    dc.SetFont(m_captionFont);
    std::vector<int> widths;
    for (const wxString& text : texts)
        widths.push_back(dc.GetTextExtent(text).x);
    return PaneTabSpans(caption.x, right, widths, pWindow->FromDIP(TabPadding));
}

void CPaneTabArt::DrawCaption(wxDC& dc, wxWindow* pWindow, const wxString& text, const wxRect& rect,
                              wxAuiPaneInfo& pane)
{
    int nShown = 0;
    const std::vector<wxString> texts = TabsOf(pane, nShown);
    if (texts.empty())
    {
        wxAuiDefaultDockArt::DrawCaption(dc, pWindow, text, rect, pane);
        return;
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    DrawCaptionBackground(dc, rect, false);
    const std::vector<PaneTabSpan> spans = TabSpans(dc, pWindow, rect, pane, texts);
    const int padding = pWindow->FromDIP(TabPadding);
    const int textHeight = dc.GetTextExtent(wxT("ABCDEFHXfgkj")).y;
    for (size_t i = 0; i < spans.size(); ++i)
    {
        const wxRect tab(spans[i].Left, rect.y, spans[i].Right - spans[i].Left, rect.height);
        const bool bShown = static_cast<int>(i) == nShown;
        // With three tabs and the first one shown, one line separates the second and third. With
        // the middle one shown there is none, as its background already sets it apart on both
        // sides.
        if (bShown)
            DrawCaptionBackground(dc, tab, true);
        else if (i + 1 < spans.size() && static_cast<int>(i) + 1 != nShown)
        {
            // A thin line apart two tabs that wait behind the shown one.
            dc.SetPen(m_borderPen);
            dc.DrawLine(tab.GetRight(), tab.y + 3, tab.GetRight(), tab.GetBottom() - 2);
            dc.SetPen(*wxTRANSPARENT_PEN);
        }
        dc.SetTextForeground(bShown ? m_activeCaptionTextColour : m_inactiveCaptionTextColour);
        const wxString shown = wxControl::Ellipsize(texts[i], dc, wxELLIPSIZE_END, tab.width - 2 * padding);
        // Keeps a text that is still too wide after shortening from running into the next tab.
        dc.SetClippingRegion(tab);
        dc.DrawText(shown, tab.x + padding, rect.y + rect.height / 2 - textHeight / 2 - 1);
        dc.DestroyClippingRegion();
    }
}
