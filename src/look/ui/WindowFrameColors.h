#pragma once
// The frame of the program's own dialogs: rounded corners, a light border and a caption
// in the dialog's colours, where the window manager lets a program choose them.

class wxWindow;

// The window manager draws the frames on Linux, so nothing changes there.
void ApplyWindowFrameColors(wxWindow* pWnd);
