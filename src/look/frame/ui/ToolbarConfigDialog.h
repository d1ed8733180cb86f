#pragma once
// The dialog in which the user customises the classic tool bars.

#include "look/ToolbarConfig.h"

#include <vector>

class wxWindow;

// Runs the dialog modally on the configuration and icon size; true for OK with both
// changed to what the user chose, false for Cancel with both left alone.
bool RunToolbarConfigDialog(wxWindow* pParent, std::vector<ToolbarConfig>& configs, int& nIconSize);
