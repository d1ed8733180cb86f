#pragma once
// The calendar's thin scroll bar: a track along the right edge of the scrolled area and
// a thumb in it, both kept for the hit test of the next clicks. Only the thumb is drawn.

#include "platform/DrawingCanvas.h"

struct CalendarScrollBar
{
    // Both empty when no bar is shown.
    CanvasRect track;
    CanvasRect thumb;
    bool IsShown() const { return track.Width() > 0 || track.Height() > 0; }
};

struct CalendarScrollState
{
    int visibleHeight = 0;
    int contentHeight = 0;
    int position = 0;
    int maximum = 0;
};

// Nothing when the view does not scroll or has no content; the thumb is at least 30 high.
CalendarScrollBar LayoutScrollBar(const CanvasRect& area, const CalendarScrollState& scroll, int dpi);
// Draws the thumb, darker while it is dragged.
void DrawScrollBarThumb(IDrawingCanvas& canvas, const CalendarScrollBar& bar, bool dragged, int dpi);
// The position while the thumb is dragged by deltaY from where the drag began; the
// start position when the track has no free room or nothing scrolls.
int ThumbDragPosition(const CalendarScrollBar& bar, int startPosition, int deltaY, int maximum);
// One page towards the point on the track: visible height - 40 down below the thumb,
// up above it; the caller clamps.
int TrackPagePosition(const CalendarScrollBar& bar, int y, int position, int visibleHeight, int dpi);

inline bool RectContains(const CanvasRect& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}
