#pragma once
// What the input controls of a window show, so that a form can tell what the user
// changed since its last exchange and keep it when the form shows its record again.
// Input controls are edits and combo boxes (their text), check boxes (their state) and
// drop-down lists (the selected entry); those the user cannot change at the moment
// (disabled, read-only) are left out.

#include <wx/string.h>

#include <map>

class wxWindow;

using InputSnapshot = std::map<wxWindow*, wxString>;

// Every input control below the window, top-level windows left out.
InputSnapshot TakeInputSnapshot(wxWindow* pWindow);
// The controls of the newer snapshot that the older one holds with another value.
InputSnapshot ChangedSince(const InputSnapshot& older, const InputSnapshot& newer);
// Puts the values back into those of the window's input controls that still exist,
// without the change events a user's input sends.
void RestoreInput(wxWindow* pWindow, const InputSnapshot& values);
