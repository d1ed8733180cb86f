#pragma once
// How the core shows the options dialog: the window side installs the dialog at start-up,
// so the settings object can be asked to show it while its library links no window code.
// Every dialog a core record shows is reached the same way.

#include "platform/WinTypes.h"

#include <functional>

class COptions;

// Runs the dialog on the settings; TRUE after OK, once the values are stored in them.
using OptionsDialogShower = std::function<BOOL(COptions& options)>;

// An empty shower takes the dialog away again.
void SetOptionsDialogShower(OptionsDialogShower shower);
