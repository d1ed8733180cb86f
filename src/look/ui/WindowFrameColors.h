#pragma once
// The frame of the main window and of the program's own dialogs: rounded corners, a light
// border and a caption in the theme's background (WindowFrameAttributes), where the window
// manager lets a program choose them.

#include "look/ThemePalette.h"

class wxWindow;

// The window manager draws the frames on Linux, so the frame does not change; the call is
// recorded with the attributes it would set. Nothing for a null window or one that is
// being destroyed.
void ApplyWindowFrameColors(wxWindow* pWnd);

// The last call that reached a window, and how many did.
struct WindowFrameColorsRecord
{
    int calls = 0;
    const wxWindow* pWindow = nullptr;
    std::array<WindowFrameAttribute, 4> attributes{};
};
const WindowFrameColorsRecord& GetWindowFrameColorsRecord();
