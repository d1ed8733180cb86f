#pragma once
// Commands that windows send themselves. A command is a menu command event with the
// command id, as menus and accelerators send them; buttons send button events.

class wxWindow;

// The command with which a window asks itself for a new layout.
constexpr int LayoutRequestCommand = 9999;

// Handles the command at once on the window.
void SendCommand(wxWindow* pWnd, int nId);
