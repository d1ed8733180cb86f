#pragma once
// Registered commands between the program's windows: a command event of one type whose
// id is the number registered for the command's name and whose event object is the
// command's parameter. Posting queues the event for a later round of the loop.

#include "platform/WinTypes.h"

#include <wx/event.h>

wxDECLARE_EVENT(EVT_REGISTERED_COMMAND, wxCommandEvent);

// A form field reports a user change; a form reports a change of its record.
inline constexpr const wchar_t* KelmoModified = L"KELMOMODIFIED";
// The plus key of the numeric keypad was pressed in a field.
inline constexpr const wchar_t* KelmoPlusPressed = L"KELMOPLUSPRESSED";
// The project windows are asked to show their data anew.
inline constexpr const wchar_t* KelmoUpdateDocument = L"KELMOUPDATEDOCUMENT";

// The number registered for the name, the same in every part of the program.
UINT GetRegisteredCommandId(LPCWSTR name);

// Queues the command for the handler; nothing for a null handler.
void PostRegisteredCommand(wxEvtHandler* pTarget, UINT nCommandId, wxObject* pParameter);
