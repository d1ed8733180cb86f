/*
 * Gives the calendar's drawing code one shared palette and a borderless square-cornered fill. The
 * constants are inline, so every source file that includes them shares one definition.
 */
#pragma once
// The fixed colours of the calendar's bodies.

#include "platform/DrawingCanvas.h"

inline constexpr CanvasColour CalendarTextColour{0x20, 0x20, 0x20};
inline constexpr CanvasColour CalendarSecondaryColour{0x6A, 0x6A, 0x70};
inline constexpr CanvasColour CalendarSeparatorColour{0xE4, 0xE5, 0xE8};
inline constexpr CanvasColour CalendarSundayColour{0xC0, 0x39, 0x2B};
inline constexpr CanvasColour CalendarWhite{0xFF, 0xFF, 0xFF};
// Barely darker than white, so weekend areas stand apart without disturbing the text on them.
inline constexpr CanvasColour CalendarWeekendColour{0xF9, 0xF9, 0xFB};
inline constexpr CanvasColour CalendarBandColour{0xFA, 0xFA, 0xFC};
inline constexpr CanvasColour CalendarOverdueColour{0xC4, 0x2B, 0x1C};

// A plain filled rectangle.
inline void FillCalendarRect(IDrawingCanvas& canvas, const CanvasRect& rect, CanvasColour colour)
{
    // An empty or inverted rectangle, as clipping arithmetic can produce, draws nothing.
    if (rect.Width() > 0 && rect.Height() > 0)
        canvas.RoundedRectangle(rect, 0, colour, colour, 0);
}
