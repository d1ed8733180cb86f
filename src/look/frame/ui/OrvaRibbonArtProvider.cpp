/*
 * Draws the ribbon with the toolkit's MSW art and adjusts the outcome. Sizes and button drawing go
 * to the base class first; the overrides then raise the tab row, stretch the smaller buttons or
 * add an accent frame. ApplyFlatColours has to be called again after a change of look, while the
 * accent colour is read from the visual manager at each draw.
 */
#include "look/frame/ui/OrvaRibbonArtProvider.h"

#include "look/frame/ui/Win11VisualManager.h"
#include "platform/wx/WxDrawingCanvas.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include <algorithm>

namespace
{
wxFont LabelFont()
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (!font.IsOk())
        font = *wxNORMAL_FONT;
    // One point below the window font but not under 6: 9 points give 8, 6.5 give 6.
    font.SetFractionalPointSize(std::max(6.0, font.GetFractionalPointSize() - 1.0));
    return font;
}
} // namespace

COrvaRibbonArtProvider::COrvaRibbonArtProvider()
{
    const wxFont font = LabelFont();
    SetFont(wxRIBBON_ART_BUTTON_BAR_LABEL_FONT, font);
    SetFont(wxRIBBON_ART_PANEL_LABEL_FONT, font);
    ApplyFlatColours();
}

void COrvaRibbonArtProvider::ApplyFlatColours()
{
    CWin11VisualManager::Get().FeedRibbonArt(*this);
}

void COrvaRibbonArtProvider::DrawApplicationButton(wxDC& dc, const wxRect& rect, ApplicationButtonState state)
{
    CWxDrawingCanvas canvas(dc, dc.GetFont(), dc.GetFont());
    // GetRight() and GetBottom() name the last pixel inside, so one is added to get the outer
    // edge: x 10 and width 40 give 49, and 50 is passed.
    DrawApplicationButtonFace(canvas, {rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1}, state,
                              CWin11VisualManager::Get().Colours().Accent);
}

wxRibbonArtProvider* COrvaRibbonArtProvider::Clone() const
{
    auto* pCopy = new COrvaRibbonArtProvider; // owned by the caller, as the toolkit's clones are
    CloneTo(pCopy);
    // CloneTo copies what the base class holds; this class's own member has to follow by hand, or
    // the copy would have a minimum of 0.
    pCopy->m_nMinimumTabRowHeight = m_nMinimumTabRowHeight;
    return pCopy;
}

int COrvaRibbonArtProvider::GetTabCtrlHeight(wxDC& dc, wxWindow* wnd, const wxRibbonPageTabInfoArray& pages)
{
    return std::max(wxRibbonMSWArtProvider::GetTabCtrlHeight(dc, wnd, pages), m_nMinimumTabRowHeight);
}

bool COrvaRibbonArtProvider::GetButtonBarButtonSize(wxDC& dc, wxWindow* wnd, wxRibbonButtonKind kind,
                                                    wxRibbonButtonBarButtonState size, const wxString& label,
                                                    wxCoord text_min_width, wxSize bitmap_size_large,
                                                    wxSize bitmap_size_small, wxSize* button_size,
                                                    wxRect* normal_region, wxRect* dropdown_region)
{
    if (!wxRibbonMSWArtProvider::GetButtonBarButtonSize(dc, wnd, kind, size, label, text_min_width, bitmap_size_large,
                                                        bitmap_size_small, button_size, normal_region,
                                                        dropdown_region))
        return false;
    if (size == wxRIBBON_BUTTONBAR_BUTTON_LARGE)
        return true;
    // The toolkit stacks small buttons beside a large one until a column reaches the large
    // button's height, placing the last one below it; a third of that height stops the
    // column at three, whole.
    wxSize large;
    wxRect largeNormal, largeDropDown;
    if (!wxRibbonMSWArtProvider::GetButtonBarButtonSize(dc, wnd, kind, wxRIBBON_BUTTONBAR_BUTTON_LARGE, label,
                                                        text_min_width, bitmap_size_large, bitmap_size_small, &large,
                                                        &largeNormal, &largeDropDown))
        return true;
    // Rounded up, so that three buttons reach the large height: a large one 70 high gives 24, and
    // three make 72. Rounded down, 23 would make 69 and leave room for a fourth.
    const int height = (large.y + 2) / 3;
    if (height <= button_size->y)
        return true;
    // At a height of 24, a button 22 high grows by 2 and its click regions with it, so the added
    // rows react too. An empty drop-down region stays empty.
    const int grow = height - button_size->y;
    button_size->y = height;
    normal_region->height += grow;
    if (dropdown_region->height > 0)
        dropdown_region->height += grow;
    return true;
}

void COrvaRibbonArtProvider::DrawButtonBarButton(wxDC& dc, wxWindow* wnd, const wxRect& rect, wxRibbonButtonKind kind,
                                                 long state, const wxString& label, const wxBitmap& bitmap_large,
                                                 const wxBitmap& bitmap_small)
{
    // The command's check reaches every button through its update event; the toolkit
    // draws it only for toggle buttons, which would flip the state on a click themselves.
    const bool bChecked = kind == wxRIBBON_BUTTON_NORMAL && (state & wxRIBBON_BUTTONBAR_BUTTON_TOGGLED) != 0;
    wxRibbonMSWArtProvider::DrawButtonBarButton(dc, wnd, rect, bChecked ? wxRIBBON_BUTTON_TOGGLE : kind, state, label,
                                                bitmap_large, bitmap_small);
    if (!bChecked)
        return;
    dc.SetPen(wxPen(ToWxColour(CWin11VisualManager::Get().Colours().Accent)));
    // The empty brush leaves the button drawn above visible inside the frame. With x 10 and width
    // 40 the frame runs from 11 to 49, the button's last column.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect.x + 1, rect.y + 1, rect.width - 1, rect.height - 1);
}
