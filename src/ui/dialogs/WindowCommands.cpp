/*
 * Delivers a menu command event synchronously through a window's handler chain, ignoring a null
 * window.
 */
#include "ui/dialogs/WindowCommands.h"

#include <wx/event.h>
#include <wx/window.h>

void SendCommand(wxWindow* pWnd, int nId)
{
    if (pWnd == nullptr)
        return;
    wxCommandEvent command(wxEVT_MENU, nId);
    command.SetEventObject(pWnd);
    pWnd->GetEventHandler()->ProcessEvent(command);
}
