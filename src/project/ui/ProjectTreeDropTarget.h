#pragma once
// What the project tree takes when something is dropped on it: records under their
// clipboard formats, which land on the record under the point (CProjectTree::OnDrop),
// and files from outside the program, which go to the selected record
// (CProjectTree::OnDropFiles). Files are taken as a copy, so that the program they came
// from leaves them alone; the record that takes them moves them itself.

#include "platform/WinTypes.h"

#include <wx/dnd.h>

#include <utility>
#include <vector>

class CProjectTree;

class CProjectTreeDropTarget : public wxDropTarget
{
public:
    explicit CProjectTreeDropTarget(CProjectTree& view);

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult defaultResult) override;
    void OnLeave() override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult defaultResult) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult defaultResult) override;
    // What the drop does with the data the toolkit has put into the data object.
    wxDragResult TakeReceivedData(wxCoord x, wxCoord y, wxDragResult defaultResult);

private:
    CProjectTree& m_View;
    std::vector<std::pair<CLIPFORMAT, wxDataFormat>> m_Formats;
};
