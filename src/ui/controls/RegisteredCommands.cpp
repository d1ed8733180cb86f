/*
 * Sends registered commands as queued events: the registered number travels as the event's id and
 * the parameter as its event object. A null target gets nothing.
 */
#include "ui/controls/RegisteredCommands.h"

#include "platform/RegisteredNames.h"

wxDEFINE_EVENT(EVT_REGISTERED_COMMAND, wxCommandEvent);

UINT GetRegisteredCommandId(LPCWSTR name)
{
    return RegisterWindowMessageW(name);
}

void PostRegisteredCommand(wxEvtHandler* pTarget, UINT nCommandId, wxObject* pParameter)
{
    if (pTarget == nullptr)
        return;
    auto* pEvent =
        new wxCommandEvent(EVT_REGISTERED_COMMAND, static_cast<int>(nCommandId)); // owned by the queue
    pEvent->SetEventObject(pParameter);
    wxQueueEvent(pTarget, pEvent);
}
