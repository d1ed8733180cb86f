/*
 * Tests for an existing wx application object and for a call from its main thread.
 */
#include "platform/wx/WxUiAccess.h"

#include <wx/app.h>
#include <wx/thread.h>

bool CanReachWxWindows()
{
    return wxTheApp != nullptr && wxThread::IsMain();
}
