#pragma once
// The calendar view's drawing routines over the program's drawing seam: colour mixing,
// rounded shapes with the view's corner rule, one-line text, and the colours of an entry
// by its state. Colours are COLORREF values (red in the low byte); lengths are pixels.

#include "platform/DrawingCanvas.h"
#include "platform/WinTypes.h"

struct CCalendarEntry;

// The length given at 96 dots per inch for the resolution, rounded as MulDiv rounds.
int ScaleLength(int length, int dpi);
CanvasColour CanvasColourOf(COLORREF colour);

// Per channel (a x (100 - percent) + b x percent) / 100, integer division.
COLORREF BlendColour(COLORREF a, COLORREF b, int percent);
// Per channel (a x weightA + b x weightB) / (weightA + weightB).
COLORREF MixColour(COLORREF a, int weightA, COLORREF b, int weightB);
// Each channel times 0.55, rounded down.
COLORREF DarkenColour(COLORREF colour);

// The corner radius a rounded rectangle is drawn with: the corner diameter is at most
// the smaller side, and a diameter of at most half a pixel gives a plain rectangle (0).
double RoundedCornerRadius(const CanvasRectF& rect, double radius);
// Nothing for a rectangle without width or height.
void FillRoundedRect(IDrawingCanvas& canvas, const CanvasRect& rect, int radius, COLORREF colour);
// Nothing for a rectangle narrower or lower than 2; the pen lies inside the rectangle.
void DrawRoundedRect(IDrawingCanvas& canvas, const CanvasRect& rect, int radius, COLORREF colour,
                     double penWidth);
void FillEllipse(IDrawingCanvas& canvas, const CanvasRect& rect, COLORREF colour);

// One line, vertically centred, with an end ellipsis; flags add CanvasTextCentre or
// CanvasTextRight. Nothing for an empty text or a rectangle without width.
void DrawTextLine(IDrawingCanvas& canvas, CanvasFont font, COLORREF colour, const CString& text,
                  const CanvasRect& rect, unsigned flags = 0);
int GetTextWidthInFont(IDrawingCanvas& canvas, CanvasFont font, const CString& text);

// Background and foreground of an entry: overdue first, then by kind 0..3, else grey.
struct CalendarStateColours
{
    COLORREF background = 0;
    COLORREF foreground = 0;
};
CalendarStateColours GetEntryStateColours(const CCalendarEntry& entry);

// The title (displayName, else text) and the second text (text when there is a
// displayName), each on one line.
CString GetEntryTitle(const CCalendarEntry& entry);
CString GetEntrySecondText(const CCalendarEntry& entry);

inline constexpr COLORREF CalendarTextColour = RGB(0x20, 0x20, 0x20);
inline constexpr COLORREF CalendarSecondaryTextColour = RGB(0x6A, 0x6A, 0x70);
inline constexpr COLORREF CalendarSeparatorColour = RGB(0xE4, 0xE5, 0xE8);
inline constexpr COLORREF CalendarSundayColour = RGB(0xC0, 0x39, 0x2B);
inline constexpr COLORREF CalendarWhite = RGB(0xFF, 0xFF, 0xFF);
