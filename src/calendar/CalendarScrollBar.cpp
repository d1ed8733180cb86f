#include "calendar/CalendarScrollBar.h"

#include "calendar/CalendarGeometryBasics.h"

#include <algorithm>

CalendarScrollBar LayoutScrollBar(const CanvasRect& area, const CalendarScrollState& scroll, int dpi)
{
    CalendarScrollBar bar;
    if (scroll.maximum <= 0 || scroll.contentHeight <= 0)
        return bar;
    bar.track = {area.right - ScaleLength(14, dpi), area.top + ScaleLength(4, dpi),
                 area.right - ScaleLength(2, dpi), area.bottom - ScaleLength(4, dpi)};
    const int trackHeight = bar.track.Height();
    const int thumbHeight =
        std::max(ScaleLength(30, dpi), MulDivide(trackHeight, scroll.visibleHeight, scroll.contentHeight));
    const int freeRoom = trackHeight - thumbHeight;
    const int offset = freeRoom > 0 ? MulDivide(freeRoom, scroll.position, scroll.maximum) : 0;
    bar.thumb = {area.right - ScaleLength(10, dpi), bar.track.top + offset, area.right - ScaleLength(4, dpi),
                 bar.track.top + offset + thumbHeight};
    return bar;
}

void DrawScrollBarThumb(IDrawingCanvas& canvas, const CalendarScrollBar& bar, bool dragged, int dpi)
{
    if (!bar.IsShown())
        return;
    const CanvasColour colour = dragged ? CanvasColour{0x6E, 0x6E, 0x74} : CanvasColour{0xAA, 0xAB, 0xB1};
    canvas.RoundedRectangle(bar.thumb, ScaleLength(3, dpi), colour, colour, 0);
}

int ThumbDragPosition(const CalendarScrollBar& bar, int startPosition, int deltaY, int maximum)
{
    const int freeRoom = bar.track.Height() - bar.thumb.Height();
    if (freeRoom <= 0 || maximum <= 0)
        return startPosition;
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
