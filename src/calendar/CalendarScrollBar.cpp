/*
 * Computes track and thumb from the scroll quantities, and turns a thumb drag or a click on the
 * track back into a scroll position. LayoutScrollBar has to run first, since the other functions
 * read the rectangles it leaves in the bar; an empty track stands for no scroll bar.
 */
#include "calendar/CalendarScrollBar.h"

#include "calendar/CalendarDrawing.h"
#include "calendar/CalendarGeometryBasics.h"

#include <algorithm>

void LayoutScrollBar(CalendarScrollBar& bar, const CanvasRect& area, const CalendarScrollState& scroll,
                     int dpi)
{
    bar.track = {};
    bar.thumb = {};
    if (scroll.maximum <= 0 || scroll.contentHeight <= 0)
        return;
    bar.track = {area.right - ScaleLength(14, dpi), area.top + ScaleLength(4, dpi),
                 area.right - ScaleLength(2, dpi), area.bottom - ScaleLength(4, dpi)};
    const int trackHeight = bar.track.Height();
    // The thumb takes the visible share of the track: 500 of 2000 visible on a track of 400 gives
    // 100. Position 750 of 1500 then puts it 150 down the free 300.
    const int thumbHeight =
        std::max(ScaleLength(30, dpi), MulDivide(trackHeight, scroll.visibleHeight, scroll.contentHeight));
    const int freeRoom = trackHeight - thumbHeight;
    const int offset = freeRoom > 0 ? MulDivide(freeRoom, scroll.position, scroll.maximum) : 0;
    bar.thumb = {area.right - ScaleLength(10, dpi), bar.track.top + offset, area.right - ScaleLength(4, dpi),
                 bar.track.top + offset + thumbHeight};
}

bool IsScrollBarShown(const CalendarScrollBar& bar)
{
    return bar.track.Width() > 0 && bar.track.Height() > 0;
}

void DrawScrollBarThumb(IDrawingCanvas& canvas, const CalendarScrollBar& bar, int dpi)
{
    if (!IsScrollBarShown(bar))
        return;
    FillRoundedRect(canvas, bar.thumb, ScaleLength(3, dpi),
                    bar.thumbDrag ? RGB(0x6E, 0x6E, 0x74) : RGB(0xAA, 0xAB, 0xB1));
}

int ThumbDragPosition(const CalendarScrollBar& bar, int startPosition, int deltaY, int maximum)
{
    const int freeRoom = bar.track.Height() - bar.thumb.Height();
    if (freeRoom <= 0 || maximum <= 0)
        return startPosition;
    // Reverses the layout: with 300 free and a maximum of 1500, a drag of 20 moves the position by
    // 100.
    return std::clamp(startPosition + MulDivide(deltaY, maximum, freeRoom), 0, maximum);
}

int TrackPagePosition(const CalendarScrollBar& bar, int y, int position, int visibleHeight, int dpi)
{
    const int page = visibleHeight - ScaleLength(40, dpi);
    if (y >= bar.thumb.bottom)
        return position + page;
    if (y < bar.thumb.top)
        return position - page;
    return position;
}
