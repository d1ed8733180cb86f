#pragma once
// What the trees of records share when the toolkit drags: its drag results in drop
// effects and back, a drag of a record's data, the scrolling near the edges and the flag
// that tells a drop is running.

#include "ui/controls/DropEffects.h"

#include <wx/dnd.h>

class COleDataSource;
class wxWindow;

DROPEFFECT DropEffectOf(wxDragResult result);
wxDragResult DragResultOf(DROPEFFECT effect);

// Drags the source's data from the window, a move allowed; nothing when it holds none.
DROPEFFECT RunToolkitDrag(COleDataSource& source, wxWindow* pWindow);

// Up (1) near the top edge, down (-1) near the bottom, else 0.
int AutoScrollDirection(int y, int height);

// Sets the program's drop-in-progress flag and clears it on every way out of a drop.
class DropInProgressScope
{
public:
    DropInProgressScope();
    ~DropInProgressScope();
    DropInProgressScope(const DropInProgressScope&) = delete;
    DropInProgressScope& operator=(const DropInProgressScope&) = delete;
};
