#pragma once
// The calendar view window's input: mouse buttons, moves and leaving, the context menus
// with their commands, the keys and the tooltips. Bound once when the window is made; the
// handlers reach the view's state through the window.

class CKalenderAnsicht;

void BindCalendarViewInput(CKalenderAnsicht& view);
