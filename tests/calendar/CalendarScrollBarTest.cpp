// The thin scroll bar: where its track and thumb lie, the smallest thumb, the drag and
// the page steps on the track.
#include "calendar/CalendarScrollBar.h"

#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace
{
// Lays out a scroll bar from an area and a scroll state and checks the rectangles, the positions
// worked out from mouse movements, and the drawing. Laid starts with a track that is not empty, so
// a layout that has nothing to show must clear it rather than leave it alone. The scroll state
// holds visible height, content height, position and maximum, in this order.
CalendarScrollBar Laid(const CanvasRect& area, const CalendarScrollState& scroll, int dpi = 96)
{
    CalendarScrollBar bar;
    bar.track = {1, 1, 5, 5};
    LayoutScrollBar(bar, area, scroll, dpi);
    return bar;
}
} // namespace

TEST(CalendarScrollBar, NothingWithoutScrollingOrContent)
{
    // Content of 300 fits into 400, so nothing scrolls. In the next case the maximum is 10, but
    // without content there is still no bar.
    EXPECT_FALSE(IsScrollBarShown(Laid({0, 100, 400, 500}, {400, 300, 0, 0})));
    EXPECT_FALSE(IsScrollBarShown(Laid({0, 100, 400, 500}, {400, 0, 0, 10})));
    CRecordingCanvas canvas;
    DrawScrollBarThumb(canvas, {}, 96);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST(CalendarScrollBar, TrackAndThumbFollowTheRightEdgeAndThePosition)
{
    const CanvasRect area{0, 100, 400, 500};
    const CalendarScrollState top{400, 800, 0, 400};
    const CalendarScrollBar atTop = Laid(area, top);
    // The track keeps 4 free above and below, so it is 392 high. The thumb takes the visible share
    // of it: 392 x 400 / 800 = 196, from 104 to 300.
    EXPECT_EQ(atTop.track, (CanvasRect{386, 104, 398, 496}));
    EXPECT_EQ(atTop.thumb, (CanvasRect{390, 104, 396, 300}));
    const CalendarScrollBar atEnd = Laid(area, {400, 800, 400, 400});
    EXPECT_EQ(atEnd.thumb.bottom, atEnd.track.bottom);

    // The share would be 392 x 400 / 100000, under 2 pixels, so the smallest height applies; it
    // doubles at 192.
    const CalendarScrollBar tiny = Laid(area, {400, 100000, 0, 99600});
    EXPECT_EQ(tiny.thumb.Height(), 30) << "a thumb is never smaller than 30";
    EXPECT_EQ(Laid(area, {400, 100000, 0, 99600}, 192).thumb.Height(), 60);
}

TEST(CalendarScrollBar, DraggingToTheTrackBottomGivesTheMaximum)
{
    const CalendarScrollBar bar = Laid({0, 100, 400, 500}, {400, 1300, 0, 900});
    const int freeRoom = bar.track.Height() - bar.thumb.Height();
    // The arguments are the position at the start of the drag, the distance moved and the maximum.
    // The distance is scaled by maximum / free room, 135 x 900 / 271 = 448, and the result is kept
    // between 0 and the maximum.
    EXPECT_EQ(ThumbDragPosition(bar, 0, freeRoom, 900), 900);
    EXPECT_EQ(ThumbDragPosition(bar, 0, freeRoom + 50, 900), 900);
    EXPECT_EQ(ThumbDragPosition(bar, 450, -freeRoom, 900), 0);
    EXPECT_EQ(ThumbDragPosition(bar, 0, 135, 900), 448) << "135 of 271 free pixels";
    EXPECT_EQ(ThumbDragPosition(bar, 7, 20, 0), 7) << "nothing scrolls";
}

TEST(CalendarScrollBar, TheTrackPagesByTheVisibleHeightLessForty)
{
    const CalendarScrollBar bar = Laid({0, 100, 400, 500}, {400, 1300, 300, 900});
    // One page is 400 - 40 = 360, so 300 becomes 660 or -60. The result is not limited to the
    // scroll range here; the caller has to do that.
    EXPECT_EQ(TrackPagePosition(bar, bar.thumb.bottom + 5, 300, 400, 96), 660);
    EXPECT_EQ(TrackPagePosition(bar, bar.thumb.top - 5, 300, 400, 96), -60);
}

TEST(CalendarScrollBar, TheThumbIsDarkerWhileDragged)
{
    CalendarScrollBar bar = Laid({0, 100, 400, 500}, {400, 800, 0, 400});
    CRecordingCanvas canvas;
    DrawScrollBarThumb(canvas, bar, 96);
    bar.thumbDrag = true;
    DrawScrollBarThumb(canvas, bar, 96);
    ASSERT_EQ(canvas.calls.size(), 2u);
    // A CanvasRectF holds corner, width and height, where a CanvasRect holds four edges: 6 x 196
    // is the thumb from 390, 104 to 396, 300.
    EXPECT_EQ(canvas.calls[0].rectF, (CanvasRectF{390, 104, 6, 196}));
    EXPECT_EQ(canvas.calls[0].radiusF, 3);
    EXPECT_EQ(canvas.calls[0].fill, (CanvasColour{0xAA, 0xAB, 0xB1}));
    EXPECT_EQ(canvas.calls[1].fill, (CanvasColour{0x6E, 0x6E, 0x74}));
}
