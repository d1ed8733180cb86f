/*
 * Places one button over the header and reports the room it takes; at 96 dpi a client 600 wide
 * gets it at 470 to 590.
 */
#include "calendar/CalendarPaneLayout.h"

#include "calendar/CalendarDrawing.h"

CalendarPaneLayout LayoutCalendarPane(int clientWidth, int paneDpi, int viewDpi)
{
    const int header = ScaleLength(48, viewDpi);
    const int width = ScaleLength(120, paneDpi);
    const int height = ScaleLength(30, paneDpi);
    const int margin = ScaleLength(10, paneDpi);
    const int left = clientWidth - margin - width;
    const int top = (header - height) / 2;
    return {{left, top, left + width, top + height}, width + margin};
}
