#pragma once
// The look that lists and trees take from the desktop.

class wxWindow;

// Gives the window the desktop's list-and-tree look; nothing for a null window.
void ApplyExplorerTheme(wxWindow* pWindow);
