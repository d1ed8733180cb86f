#pragma once
// The bodies of the calendar's four modes, painted below the header into the body
// rectangle: the full and the compact list, the week, the day and the month. Each adds
// its hit regions in drawing order and, where it scrolls, its scroll bar.

#include "calendar/CalendarBodySource.h"

void DrawList(ICalendarBodySource& view, IDrawingCanvas& canvas, const CanvasRect& body);
void DrawCompactList(ICalendarBodySource& view, IDrawingCanvas& canvas, const CanvasRect& body);
void DrawWeek(ICalendarBodySource& view, IDrawingCanvas& canvas, const CanvasRect& body);
void DrawDay(ICalendarBodySource& view, IDrawingCanvas& canvas, const CanvasRect& body);
void DrawMonth(ICalendarBodySource& view, IDrawingCanvas& canvas, const CanvasRect& body);

// Draws the thumb for the scrolled area and hands track and thumb to the view.
void DrawScrollBar(ICalendarBodySource& view, IDrawingCanvas& canvas, const CanvasRect& area,
                   int visibleHeight);

// "KW 24   ·   8. Jun – 14. Jun 2026" / "Week 24   ·   Jun 8 – Jun 14, 2026".
CString ListWeekHeaderText(int monday);
// "Mi 10. Jun".
CString CompactDateLabel(int day);
