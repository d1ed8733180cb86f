#include "calendar/CalendarListLayout.h"

#include "calendar/CalendarDrawing.h"
#include "calendar/CalendarGeometryBasics.h"

#include <algorithm>

namespace
{
int DayRowHeight(int entries, bool holidayLine, bool compact, int dpi)
{
    if (compact)
    {
        if (entries == 0)
            return ScaleLength(30, dpi);
        return ScaleLength(8, dpi) + ScaleLength(22, dpi) * (entries + (holidayLine ? 1 : 0));
    }
    if (entries == 0)
        return ScaleLength(84, dpi);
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
    return inputs.holidayName && !inputs.holidayName(day).IsEmpty();
}
} // namespace

std::vector<CalendarListRow> LayoutList(const CalendarListInputs& inputs)
{
    std::vector<int> days;
    if (inputs.pEntries != nullptr)
        for (const auto& [day, entries] : *inputs.pEntries)
            if (!entries.empty())
                days.push_back(day);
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
        const int weekStart = day - WeekdayOfDay(day);
        if (!haveWeek || weekStart != previousWeekStart)
        {
            rows.push_back({CalendarListRow::WeekHeader, weekStart, y, headerHeight});
            y += headerHeight;
            haveWeek = true;
            previousWeekStart = weekStart;
        }
        const int entries = EntriesOfDay(inputs.pEntries, day);
        const bool holidayLine = entries > 0 && HasHoliday(inputs, day);
        const int height = DayRowHeight(entries, holidayLine, inputs.compact, inputs.dpi);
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
    if (room > ScaleLength(560, dpi))
        return ScaleLength(190, dpi);
    if (room > ScaleLength(380, dpi))
        return ScaleLength(130, dpi);
    return 0;
}
