#pragma once
// The registered commands that fields and forms send, by the names they are registered
// under; the events themselves are the platform's registered commands.

#include "platform/RegisteredNames.h"
#include "platform/ui/RegisteredEvents.h"

// A field reports a user's change; a form reports a change of its record.
inline constexpr const wchar_t* KelmoModified = L"KELMOMODIFIED";
// The plus key of the numeric keypad was pressed in a field.
inline constexpr const wchar_t* KelmoPlusPressed = L"KELMOPLUSPRESSED";
// The project windows are asked to show their data anew.
inline constexpr const wchar_t* KelmoUpdateDocument = L"KELMOUPDATEDOCUMENT";

// The number registered for the name, the same in every part of the program.
inline UINT GetRegisteredCommandId(LPCWSTR name)
{
    return RegisterWindowMessageW(name);
}
