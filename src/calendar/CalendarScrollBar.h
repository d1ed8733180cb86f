#pragma once
// The calendar's thin scroll bar: a track along the right edge of the scrolled area and
// a thumb in it, both kept in the view for the hit test of the next clicks. Only the
// thumb is drawn.

#include "calendar/CalendarViewState.h"

struct CalendarScrollState
{
    int visibleHeight = 0;
    int contentHeight = 0;
    int position = 0;
    int maximum = 0;
};

// Track and thumb empty when the view does not scroll or has no content; the thumb is
// at least 30 high. The drag state is left alone.
void LayoutScrollBar(CalendarScrollBar& bar, const CanvasRect& area, const CalendarScrollState& scroll,
                     int dpi);
bool IsScrollBarShown(const CalendarScrollBar& bar);
// Draws the thumb, darker while it is dragged.
void DrawScrollBarThumb(IDrawingCanvas& canvas, const CalendarScrollBar& bar, int dpi);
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
