#include "look/frame/ui/OrvaRibbonArtProvider.h"

#include "look/frame/ui/Win11VisualManager.h"
#include "platform/wx/WxDrawingCanvas.h"

#include <wx/dc.h>

#include <algorithm>

COrvaRibbonArtProvider::COrvaRibbonArtProvider()
{
    ApplyFlatColours();
}

void COrvaRibbonArtProvider::ApplyFlatColours()
{
    CWin11VisualManager::Get().FeedRibbonArt(*this);
}

void COrvaRibbonArtProvider::DrawApplicationButton(wxDC& dc, const wxRect& rect, ApplicationButtonState state)
{
    CWxDrawingCanvas canvas(dc, dc.GetFont(), dc.GetFont());
    DrawApplicationButtonFace(canvas, {rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1}, state,
                              CWin11VisualManager::Get().Colours().Accent);
}

wxRibbonArtProvider* COrvaRibbonArtProvider::Clone() const
{
    auto* pCopy = new COrvaRibbonArtProvider; // owned by the caller, as the toolkit's clones are
    CloneTo(pCopy);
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
    const int height = (large.y + 2) / 3;
    if (height <= button_size->y)
        return true;
    const int grow = height - button_size->y;
    button_size->y = height;
    normal_region->height += grow;
    if (dropdown_region->height > 0)
        dropdown_region->height += grow;
    return true;
}
