/*
 * Works out the list as plain rows, without drawing. LayoutList gathers the days, sorts them and
 * stacks week headers and day rows from the top; the height and today's position are then read
 * from those rows. The row heights must agree with the steps the drawing code takes inside a row.
 */
#include "calendar/CalendarListLayout.h"

#include "calendar/CalendarDrawing.h"
#include "calendar/CalendarGeometryBasics.h"

#include <algorithm>

namespace
{
// A holiday's name takes a line of its own; today without entries says so in one.
int DayRowHeight(int entries, bool holidayLine, bool today, bool compact, int dpi)
{
    if (compact)
    {
        // Today with a holiday and no entries needs two lines, so 8 + 2 * 22 = 52 at 96 dpi.
        const int lines = entries + (holidayLine ? 1 : 0) + (entries == 0 && today ? 1 : 0);
        return ScaleLength(8, dpi) + ScaleLength(22, dpi) * std::max(1, lines);
    }
    if (entries == 0)
        return ScaleLength(84, dpi);
    // The holiday line adds 24. One entry without a holiday gives 16 + 64 = 80 and is raised to
    // 84, the room the date block needs; two entries with one give 40 + 128 = 168.
    const int contentHeight = ScaleLength(holidayLine ? 40 : 16, dpi) + ScaleLength(64, dpi) * entries;
    return std::max(ScaleLength(84, dpi), contentHeight);
}

int EntriesOfDay(const CCalendarModel::EntryMap* pEntries, int day)
{
    if (pEntries == nullptr)
        return 0;
    const auto found = pEntries->find(day);
    return found == pEntries->end() ? 0 : static_cast<int>(found->second.size());
}

bool HasHoliday(const CalendarListInputs& inputs, int day)
{
    if (inputs.pHolidays == nullptr)
        return false;
    const auto found = inputs.pHolidays->find(day);
    return found != inputs.pHolidays->end() && !found->second.IsEmpty();
}
} // namespace

std::vector<CalendarListRow> LayoutList(const CalendarListInputs& inputs)
{
    std::vector<int> days;
    if (inputs.pEntries != nullptr)
        for (const auto& [day, entries] : *inputs.pEntries)
            if (!entries.empty())
                days.push_back(day);
    if (inputs.pHolidays != nullptr)
        for (const auto& [day, names] : *inputs.pHolidays)
            if (!names.IsEmpty())
                days.push_back(day);
    // Today goes in regardless, so there is at least one day row. A day can now appear up to three
    // times, and unique drops only neighbours, hence the sort before it.
    days.push_back(inputs.today);
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());

    std::vector<CalendarListRow> rows;
    int y = ScaleLength(6, inputs.dpi);
    bool haveWeek = false;
    int previousWeekStart = 0;
    const int headerHeight = ScaleLength(inputs.compact ? 26 : 32, inputs.dpi);
    for (const int day : days)
    {
        // Weekdays count from 0 for Monday to 6 for Sunday: day 8, a Sunday, gives 8 - 6 = 2, its
        // Monday.
        const int weekStart = day - WeekdayOfDay(day);
        if (!haveWeek || weekStart != previousWeekStart)
        {
            rows.push_back({CalendarListRow::WeekHeader, weekStart, y, headerHeight});
            y += headerHeight;
            haveWeek = true;
            previousWeekStart = weekStart;
        }
        const int entries = EntriesOfDay(inputs.pEntries, day);
        const int height =
            DayRowHeight(entries, HasHoliday(inputs, day), day == inputs.today, inputs.compact, inputs.dpi);
        rows.push_back({CalendarListRow::Day, day, y, height});
        y += height;
    }
    return rows;
}

int ListContentHeight(const std::vector<CalendarListRow>& rows, int dpi)
{
    return rows.empty() ? 0 : ScaleLength(16, dpi) + rows.back().Bottom();
}

int ListPositionOfToday(const std::vector<CalendarListRow>& rows, int today, int dpi)
{
    for (const CalendarListRow& row : rows)
        if (row.type == CalendarListRow::Day && row.day >= today)
            return row.y - ScaleLength(36, dpi);
    return 0;
}

int CompactProjectColumnWidth(int room, int dpi)
{
    // Both limits are exclusive: a room of exactly 560 gets 130, one of exactly 380 gets no
    // column.
    if (room > ScaleLength(560, dpi))
        return ScaleLength(190, dpi);
    if (room > ScaleLength(380, dpi))
        return ScaleLength(130, dpi);
    return 0;
}
