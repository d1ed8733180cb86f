#pragma once
// The drop target of the extended tree: it takes part in drags over the window but
// accepts no drop, so nothing lands on a tree that is not a project view.

#include <wx/dnd.h>

class CRefusingDropTarget : public wxDropTarget
{
public:
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult defResult) override;
    bool OnDrop(wxCoord x, wxCoord y) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult defResult) override;
};
