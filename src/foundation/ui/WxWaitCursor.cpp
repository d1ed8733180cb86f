/*
 * Forwards busy-cursor calls to wxWidgets while its windows can be reached.
 */
#include "foundation/ui/WxWaitCursor.h"

#include "platform/wx/WxUiAccess.h"

#include <wx/utils.h>

void CWxWaitCursor::BeginWaitCursor()
{
    if (CanReachWxWindows())
        wxBeginBusyCursor();
}

void CWxWaitCursor::EndWaitCursor()
{
    // Skips an end without a begin.
    if (CanReachWxWindows() && wxIsBusy())
        wxEndBusyCursor();
}
