#pragma once
// The layout commands of the main window: 6079 the ribbon, 6090 the classic layout, 6091
// the other of the two, each saved; 6092 the tool bar customise dialog, whose OK takes
// the new configuration.

#include "platform/WinTypes.h"

#include <functional>

class wxWindow;

using CommandEntry = std::function<void(UINT nId, std::function<void()> handler)>;

// Enters the handlers through the frame's own command entry.
void EnterLayoutCommands(wxWindow* pFrame, const CommandEntry& enter);
void OnCustomizeToolbars(wxWindow* pFrame);
