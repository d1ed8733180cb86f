#pragma once
// The rows of the calendar's list: every day of the current map that has entries, every
// holiday, and today always, in date order under a header row per week (Monday to Sunday). The
// layout is recomputed for every paint and scroll; rows are measured from the top of
// the scrollable content, all lengths scaled to the view's resolution.

#include "calendar/CalendarModel.h"

#include <vector>

struct CalendarListRow
{
    enum Type
    {
        WeekHeader = 0,
        Day = 1,
    };
    int type = Day;
    // The day number; the Monday for a week header.
    int day = 0;
    int y = 0;
    int height = 0;
    int Bottom() const { return y + height; }
};

struct CalendarListInputs
{
    // The map the view shows (the filtered one while projects are hidden); may be null.
    const CCalendarModel::EntryMap* pEntries = nullptr;
    // The holiday names by day; may be null.
    const CCalendarModel::HolidayMap* pHolidays = nullptr;
    int today = 0;
    bool compact = false;
    int dpi = 96;
};

std::vector<CalendarListRow> LayoutList(const CalendarListInputs& inputs);
// 16 below the last row; 0 without rows.
int ListContentHeight(const std::vector<CalendarListRow>& rows, int dpi);
// The first day row at or after today, 36 above it; 0 when there is none. The caller clamps.
int ListPositionOfToday(const std::vector<CalendarListRow>& rows, int today, int dpi);
// The compact list's project column for the room of its lines: 190, 130 or 0 (none).
int CompactProjectColumnWidth(int room, int dpi);
