#pragma once
// The two layouts of the calendar's list and the texts of its rows; the list body of
// the view draws one of them by the compact flag.

#include "platform/CString.h"
#include "platform/DrawingCanvas.h"

class CCalendarViewState;

void DrawList(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body);
void DrawCompactList(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body);

// "KW 24   ·   8. Jun – 14. Jun 2026" / "Week 24   ·   Jun 8 – Jun 14, 2026".
CString ListWeekHeaderText(int monday);
// "Mi 10. Jun".
CString CompactDateLabel(int day);
