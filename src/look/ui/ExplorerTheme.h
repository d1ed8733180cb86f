#pragma once
// The look that lists and trees take from the desktop.

class wxWindow;

// GTK draws every list and tree in the desktop theme already, so nothing changes; the call
// is recorded. Nothing for a null window or one that is being destroyed.
void ApplyExplorerTheme(wxWindow* pWindow);

// The last call that reached a window, and how many did.
struct ExplorerThemeRecord
{
    int calls = 0;
    const wxWindow* pWindow = nullptr;
};
const ExplorerThemeRecord& GetExplorerThemeRecord();
