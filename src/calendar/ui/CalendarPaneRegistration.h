#pragma once
// The calendar pane in the main window's list of docking panes, with its refresh menu.

void RegisterCalendarPane();
