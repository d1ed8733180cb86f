#include "look/ui/ExplorerTheme.h"

// GTK draws every list and tree in the desktop theme already, so there is nothing to
// switch on here.
void ApplyExplorerTheme(wxWindow* /*pWindow*/) {}
