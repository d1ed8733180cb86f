/*
 * Carries registered message numbers to windows as command events whose id is the number. Sending
 * processes an event on the stack and returns the handler's result, while posting hands a heap
 * copy to the event queue. A null target is accepted everywhere and gets nothing.
 */
#include "platform/ui/RegisteredEvents.h"

#include <wx/window.h>

wxDEFINE_EVENT(EVT_REGISTERED_COMMAND, wxCommandEvent);
wxDEFINE_EVENT(EVT_REGISTERED_MESSAGE, wxCommandEvent);

namespace
{
wxCommandEvent CommandEvent(UINT number, wxWindow* forwarder)
{
    wxCommandEvent event(EVT_REGISTERED_COMMAND, static_cast<int>(number));
    event.SetEventObject(forwarder);
    return event;
}
} // namespace

bool SendRegisteredCommand(wxWindow* target, UINT number, wxWindow* forwarder)
{
    if (target == nullptr)
        return false;
    wxCommandEvent event = CommandEvent(number, forwarder);
    return target->ProcessWindowEvent(event);
}

void PostRegisteredCommand(wxWindow* target, UINT number, wxWindow* forwarder)
{
    if (target == nullptr)
        return;
    // wxQueueEvent takes ownership and deletes the event after delivery, so it needs a heap copy,
    // not the temporary.
    wxQueueEvent(target, CommandEvent(number, forwarder).Clone());
}

bool SendRegisteredMessage(wxWindow* target, UINT number)
{
    if (target == nullptr)
        return false;
    wxCommandEvent event(EVT_REGISTERED_MESSAGE, static_cast<int>(number));
    event.SetEventObject(target);
    // A window message goes to its window only.
    event.StopPropagation();
    return target->ProcessWindowEvent(event);
}
