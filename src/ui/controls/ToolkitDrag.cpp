/*
 * Translates between the toolkit's drag results and drop effects, and runs a drag whose outcome
 * comes back as a drop effect.
 */
#include "ui/controls/ToolkitDrag.h"

#include "model/DragState.h"
#include "platform/OleDataSource.h"
#include "platform/wx/WxOleData.h"

#include <memory>

namespace
{
// A point this close to the top or bottom edge asks for scrolling.
constexpr int kAutoScrollMargin = 15;
} // namespace

DROPEFFECT DropEffectOf(wxDragResult result)
{
    switch (result)
    {
    case wxDragCopy:
        return DROPEFFECT_COPY;
    case wxDragMove:
        return DROPEFFECT_MOVE;
    case wxDragLink:
        return DROPEFFECT_LINK;
    default:
        return DROPEFFECT_NONE;
    }
}

wxDragResult DragResultOf(DROPEFFECT effect)
{
    // Matches single effects only; a combination such as copy with move gives wxDragNone.
    switch (effect)
    {
    case DROPEFFECT_COPY:
        return wxDragCopy;
    case DROPEFFECT_MOVE:
        return wxDragMove;
    case DROPEFFECT_LINK:
        return wxDragLink;
    default:
        return wxDragNone;
    }
}

DROPEFFECT RunToolkitDrag(COleDataSource& source, wxWindow* pWindow)
{
    std::unique_ptr<wxDataObject> pData(MakeWxDataObject(source));
    if (pData == nullptr)
        return DROPEFFECT_NONE;
    wxDropSource dropSource(*pData, pWindow);
    return DropEffectOf(dropSource.DoDragDrop(wxDrag_AllowMove));
}

int AutoScrollDirection(int y, int height)
{
    // With a height of 200, y = 14 gives 1, 15 to 185 give 0 and 186 gives -1.
    return y < kAutoScrollMargin ? 1 : (y > height - kAutoScrollMargin ? -1 : 0);
}

DropInProgressScope::DropInProgressScope()
{
    DropInProgress = 1;
}

DropInProgressScope::~DropInProgressScope()
{
    // The flag is no counter: the end of an inner scope would clear it for an outer one.
    DropInProgress = 0;
}
