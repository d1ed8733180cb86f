#pragma once
// The face of the ribbon's application button: a rounded rectangle in the accent colour,
// 2 pixels inside the element left and right and 1 above and below, darker while the
// button is pressed or its menu is open and lighter while the mouse is over it.

#include "platform/DrawingCanvas.h"
#include "platform/WinTypes.h"

enum class ApplicationButtonState
{
    // Also a button that only has the focus.
    Normal,
    Highlighted,
    // Pressed, or its menu dropped down.
    Pressed,
};

// False when the face would not be wider and higher than 4 pixels: nothing is drawn then.
bool ApplicationButtonFaceRect(const CanvasRect& element, CanvasRect& face);
// Pressed lowers each channel by 25 (to 0 at the least), highlighted raises it by 18 (to
// 255 at the most).
COLORREF ApplicationButtonFaceColour(COLORREF accent, ApplicationButtonState state);
void DrawApplicationButtonFace(IDrawingCanvas& canvas, const CanvasRect& element,
                               ApplicationButtonState state, COLORREF accent);
