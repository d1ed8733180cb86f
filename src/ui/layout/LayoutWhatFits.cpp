/*
 * Shows the children, lets the layout place them, then hides or trims those that pass the client
 * area. The order matters: fit is judged from the rectangles the layout has just set. Top-level
 * children, such as dialogs, are left untouched throughout.
 */
#include "ui/layout/LayoutWhatFits.h"

#include "ui/layout/AbstractLayout.h"

#include <wx/window.h>

void LayOutWhatFits(wxWindow* pPane, CAbstractLayout& layout, wxWindow* pScrolling)
{
    const wxSize size = pPane->GetClientSize();
    // Hidden children take no part in the layout, so all are placed before any is left out.
    for (wxWindow* pChild : pPane->GetChildren())
        if (!pChild->IsTopLevel())
            pChild->Show();
    RECT rect{0, 0, size.x, size.y};
    layout.SetGeometry(pPane, &rect);
    const wxRect area(wxPoint(0, 0), size);
    for (wxWindow* pChild : pPane->GetChildren())
    {
        if (pChild->IsTopLevel())
            continue;
        if (pChild != pScrolling)
        {
            // The whole rectangle must lie inside; one pixel over the edge hides the child.
            pChild->Show(area.Contains(pChild->GetRect()));
            continue;
        }
        // In an area 200 high, a child from 150 to 300 keeps 50 pixels, enough only if its best
        // height is at most 50. The separate width test catches an empty overlap when the best
        // width is 0.
        const wxRect shown = pChild->GetRect().Intersect(area);
        const wxSize best = pChild->GetBestSize();
        if (shown.height < best.y || shown.width < best.x || shown.width <= 0)
            pChild->Hide();
        else
            pChild->SetSize(shown);
    }
}
