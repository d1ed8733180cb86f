#pragma once
// Where the calendar pane puts its refresh button over the view's header: 120 x 30 at
// 96 dots per inch, 10 from the right end, centred in the header; the view keeps the
// button's width and the margin free at the right end of its header.

#include "platform/DrawingCanvas.h"

struct CalendarPaneLayout
{
    CanvasRect button;
    int rightReserve = 0;
};

// The button scales with the pane's resolution, the header with the view's own.
CalendarPaneLayout LayoutCalendarPane(int clientWidth, int paneDpi, int viewDpi);
