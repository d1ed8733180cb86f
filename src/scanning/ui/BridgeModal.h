#pragma once
// The bridge program run modally, for choosing a scanner: the main window is disabled,
// the job timer holds its ticks, and the user-interface loop runs while the bridge does.

#include "platform/CString.h"

#include <vector>

class wxWindow;

// True when the bridge ended by itself, with its exit code (preset 1). An application
// quit request ends the wait: the bridge is killed, the quit is asked again, and the
// failure text says the selection was interrupted.
bool RunBridgeModal(wxWindow* pWindow, const std::vector<CString>& arguments, int& exitCode, CString& failure);

// Runs the bridge in select mode with the current source preselected. True with the
// chosen name; false with a failure text, or with none when the user cancelled or the
// chosen source has no name.
bool SelectTwainBridgeSource(wxWindow* pWindow, const CString& current, CString& chosen, CString& failure);
