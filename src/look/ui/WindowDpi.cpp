/*
 * Takes the vertical value of wxWindow::GetDPI, with 96 as the fallback.
 */
#include "look/ui/WindowDpi.h"

#include <wx/window.h>

int GetWindowDpi(const wxWindow* pWnd)
{
    if (pWnd == nullptr)
        return 96;
    const int dpi = pWnd->GetDPI().y;
    return dpi > 0 ? dpi : 96;
}
