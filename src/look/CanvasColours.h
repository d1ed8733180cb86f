#pragma once
// The look's COLORREF values as the drawing canvas takes them.

#include "platform/DrawingCanvas.h"
#include "platform/WinTypes.h"

inline CanvasColour ToCanvasColour(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}
