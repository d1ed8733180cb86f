/*
 * Keeps the last call in one static record that both functions share. The attributes are worked
 * out at each call, so the record shows those of that moment.
 */
#include "look/ui/WindowFrameColors.h"

#include <wx/window.h>

namespace
{
WindowFrameColorsRecord& Record()
{
    static WindowFrameColorsRecord record;
    return record;
}
} // namespace

void ApplyWindowFrameColors(wxWindow* pWnd)
{
    if (pWnd == nullptr || pWnd->IsBeingDeleted())
        return;
    WindowFrameColorsRecord& record = Record();
    ++record.calls;
    record.pWindow = pWnd;
    record.attributes = WindowFrameAttributes();
}

const WindowFrameColorsRecord& GetWindowFrameColorsRecord()
{
    return Record();
}
