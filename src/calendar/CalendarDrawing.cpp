/*
 * Turns the view's pixel rectangles and COLORREF values into calls on the drawing canvas, and
 * picks the colours and texts that an entry is shown with. The rounded shapes share one corner
 * rule, so a fill and the outline drawn over it have matching corners. The functions keep no
 * state: what they draw depends on their arguments and, for scaled lengths, on the resolution
 * passed in.
 */
#include "calendar/CalendarDrawing.h"

#include "calendar/CalendarDates.h"
#include "calendar/CalendarGeometryBasics.h"
#include "calendar/CalendarModel.h"

#include <algorithm>

int ScaleLength(int length, int dpi)
{
    // 96 dots per inch is the unscaled size: a length of 30 becomes 45 at 144.
    return MulDivide(length, dpi, 96);
}

CanvasColour CanvasColourOf(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

COLORREF MixColour(COLORREF a, int weightA, COLORREF b, int weightB)
{
    const int total = weightA + weightB;
    // The products are formed as int, so they do not overflow a BYTE. The weights must not add up
    // to 0. Example: 226 at weight 39 with 0 at weight 11 gives 8814 / 50 = 176.
    auto channel = [&](BYTE x, BYTE y) { return static_cast<BYTE>((x * weightA + y * weightB) / total); };
    return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
               channel(GetBValue(a), GetBValue(b)));
}

COLORREF BlendColour(COLORREF a, COLORREF b, int percent)
{
    return MixColour(a, 100 - percent, b, percent);
}

COLORREF DarkenColour(COLORREF colour)
{
    auto channel = [](BYTE x) { return static_cast<BYTE>(x * 55 / 100); };
    return RGB(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)));
}

double RoundedCornerRadius(const CanvasRectF& rect, double radius)
{
    // A radius of 8 in a rectangle 40 by 10 gives min(16, 10) = 10 and so a radius of 5. A
    // negative radius, possible when half the pen has been subtracted, ends as 0.
    const double diameter = std::min(2 * radius, std::min(rect.width, rect.height));
    return diameter <= 0.5 ? 0.0 : diameter / 2;
}

void FillRoundedRect(IDrawingCanvas& canvas, const CanvasRect& rect, int radius, COLORREF colour)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const CanvasRectF shape{static_cast<double>(rect.left), static_cast<double>(rect.top),
                            static_cast<double>(rect.Width()), static_cast<double>(rect.Height())};
    canvas.FillRoundedRect(shape, RoundedCornerRadius(shape, radius), CanvasColourOf(colour));
}

void DrawRoundedRect(IDrawingCanvas& canvas, const CanvasRect& rect, int radius, COLORREF colour,
                     double penWidth)
{
    if (rect.Width() < 2 || rect.Height() < 2)
        return;
    // Position, size and radius all shrink by the pen, so the stroke follows the corner of a fill
    // of the same rectangle. A pen of 1.5 on a width of 100 starts 0.75 inside and spans 98.5.
    const double half = penWidth / 2;
    const CanvasRectF shape{rect.left + half, rect.top + half, rect.Width() - penWidth,
                            rect.Height() - penWidth};
    canvas.StrokeRoundedRect(shape, RoundedCornerRadius(shape, radius - half), CanvasColourOf(colour),
                             penWidth);
}

void FillEllipse(IDrawingCanvas& canvas, const CanvasRect& rect, COLORREF colour)
{
    canvas.Ellipse(rect, CanvasColourOf(colour), CanvasColourOf(colour), 0);
}

void DrawTextLine(IDrawingCanvas& canvas, CanvasFont font, COLORREF colour, const CString& text,
                  const CanvasRect& rect, unsigned flags)
{
    if (text.IsEmpty() || rect.Width() <= 0)
        return;
    canvas.Text(text, rect, font, CanvasColourOf(colour),
                flags | CanvasTextEllipsis | CanvasTextSingleLine | CanvasTextVerticalCentre);
}

int GetTextWidthInFont(IDrawingCanvas& canvas, CanvasFont font, const CString& text)
{
    return canvas.TextWidth(text, font);
}

CalendarStateColours GetEntryStateColours(const CCalendarEntry& entry)
{
    if (entry.overdue)
        return {RGB(0xFC, 0xE5, 0xE2), RGB(0xC4, 0x2B, 0x1C)};
    switch (entry.kind)
    {
    case 0:
        return {RGB(0xE2, 0xEE, 0xFA), RGB(0x00, 0x67, 0xC0)};
    case 1:
        return {RGB(0xE2, 0xF4, 0xE9), RGB(0x10, 0x7C, 0x41)};
    case 2:
        return {RGB(0xFD, 0xEE, 0xD6), RGB(0xC2, 0x6E, 0x00)};
    case 3:
        return {RGB(0xED, 0xE7, 0xF8), RGB(0x6F, 0x4C, 0xAA)};
    default:
        return {RGB(0xEC, 0xEE, 0xF0), RGB(0x5A, 0x64, 0x6E)};
    }
}

CString GetEntryTitle(const CCalendarEntry& entry)
{
    return SingleLine(entry.displayName.IsEmpty() ? entry.text : entry.displayName);
}

CString GetEntrySecondText(const CCalendarEntry& entry)
{
    // Without a displayName the text already serves as the title and would otherwise appear twice.
    return entry.displayName.IsEmpty() ? CString() : SingleLine(entry.text);
}
