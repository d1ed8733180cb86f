#pragma once
// Registered window messages between the program's windows. A registered command (a
// command whose id is a registered message number) is an event of its own type with that
// number as its id and the window that forwards it as its event object (none when no
// window forwards it); like every command it goes on to the parents when the target does
// not handle it. A registered message that is a window message of its own
// ("KELMODOCUMENTPREVIEWCHANGED") is a second type, handled by the target alone.
// Sending runs the handlers at once; posting queues the event and may be done from any thread.

#include "platform/WinTypes.h"

#include <wx/event.h>

class wxWindow;

wxDECLARE_EVENT(EVT_REGISTERED_COMMAND, wxCommandEvent);
wxDECLARE_EVENT(EVT_REGISTERED_MESSAGE, wxCommandEvent);

// Answers whether a handler took the command.
bool SendRegisteredCommand(wxWindow* target, UINT number, wxWindow* forwarder = nullptr);
void PostRegisteredCommand(wxWindow* target, UINT number, wxWindow* forwarder = nullptr);
// Answers whether the target handled the message.
bool SendRegisteredMessage(wxWindow* target, UINT number);
