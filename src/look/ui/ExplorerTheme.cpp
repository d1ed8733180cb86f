/*
 * One static record, made at first use, is shared by the call that fills it and the getter that
 * hands it out.
 */
#include "look/ui/ExplorerTheme.h"

#include <wx/window.h>

namespace
{
ExplorerThemeRecord& Record()
{
    static ExplorerThemeRecord record;
    return record;
}
} // namespace

void ApplyExplorerTheme(wxWindow* pWindow)
{
    if (pWindow == nullptr || pWindow->IsBeingDeleted())
        return;
    ++Record().calls;
    Record().pWindow = pWindow;
}

const ExplorerThemeRecord& GetExplorerThemeRecord()
{
    return Record();
}
