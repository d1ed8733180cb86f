#include "ui/controls/RefusingDropTarget.h"

wxDragResult CRefusingDropTarget::OnDragOver(wxCoord /*x*/, wxCoord /*y*/, wxDragResult /*defResult*/)
{
    return wxDragNone;
}

bool CRefusingDropTarget::OnDrop(wxCoord /*x*/, wxCoord /*y*/)
{
    return false;
}

wxDragResult CRefusingDropTarget::OnData(wxCoord /*x*/, wxCoord /*y*/, wxDragResult /*defResult*/)
{
    return wxDragNone;
}
