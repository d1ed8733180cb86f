#include "calendar/CalendarBodyColours.h"
#include "calendar/CalendarBodyDrawers.h"
#include "calendar/CalendarGeometryBasics.h"
#include "calendar/CalendarInputTables.h"
#include "calendar/CalendarListLayout.h"
#include "foundation/system/dates/CalendarDays.h"

namespace
{
constexpr CanvasColour WeekHeaderFill{0xF8, 0xF8, 0xFA};
constexpr CanvasColour HoveredLineFill{0xEE, 0xEF, 0xF3};

CString DayNumberText(const COleDateTime& date)
{
    CString text;
    text.Format(L"%d", date.GetDay());
    return text;
}

// The frame both layouts share: clipping, skipped rows, week headers, today's tint,
// the separator, the selected-date bar and the day's region; the row's own content is
// drawRow's. Rows are drawn in order, so later regions lie above earlier ones.
template <class TDrawRow>
void DrawListRows(ICalendarBodySource& view, IDrawingCanvas& canvas, const CanvasRect& body, int inset,
                  TDrawRow drawRow)
{
    const int dpi = view.Dpi();
    const int today = view.Today();
    const std::vector<CalendarListRow> rows =
        LayoutList({view.CurrentEntries(), view.Holidays(), today, view.IsCompact(), dpi});
    const int mondayOfToday = today - WeekdayIndexOfDay(today);
    view.ClipTo(canvas, body);
    for (const CalendarListRow& row : rows)
    {
        const int top = row.y + body.top - view.ScrollPosition();
        if (top + row.height <= body.top || top >= body.bottom)
            continue;
        const CanvasRect rect{body.left, top, body.right, top + row.height};
        if (row.type == CalendarListRow::WeekHeader)
        {
            FillCalendarRect(canvas, rect, WeekHeaderFill);
            const CanvasColour colour = row.day == mondayOfToday ? view.Accent() : CalendarSecondaryColour;
            view.DrawTextLine(canvas, CalendarFont::SemiBold8, colour, ListWeekHeaderText(row.day),
                              {rect.left + inset, rect.top, rect.right - inset, rect.bottom},
                              CalendarAlign::Left);
            continue;
        }
        if (row.day == today)
            FillCalendarRect(canvas, rect, BlendCanvasColour(CalendarWhite, view.Accent(), 6));
        canvas.Line({rect.left + inset, top}, {rect.left + inset + body.Width() - 2 * inset, top},
                    CalendarSeparatorColour, 1);
        if (row.day == view.SelectedDay() && view.SelectedRecord() == nullptr)
            FillCalendarRect(canvas, {rect.left, top + 1, rect.left + ScaleLength(3, dpi), rect.bottom},
                             view.Accent());
        view.AddHitRegion(rect, CalendarRegionDay, 0, row.day, nullptr, nullptr);
        drawRow(row, rect);
    }
    view.RemoveClip(canvas);
    DrawScrollBar(view, canvas, body, body.Height());
}

int RightLimit(ICalendarBodySource& view, const CanvasRect& body, int margin)
{
    const int dpi = view.Dpi();
    return body.right - ScaleLength(margin, dpi) -
           (view.MaximumScrollPosition() >= 1 ? ScaleLength(14, dpi) : 0);
}

CString TitleOf(const CCalendarEntry& entry)
{
    return CalendarSingleLine(entry.displayName.IsEmpty() ? entry.text : entry.displayName);
}

CString SecondTextOf(const CCalendarEntry& entry)
{
    return entry.displayName.IsEmpty() ? CString() : CalendarSingleLine(entry.text);
}

CanvasColour ForegroundOf(const CCalendarEntry& entry)
{
    if (entry.overdue)
        return CalendarOverdueColour;
    switch (entry.kind)
    {
    case 0:
        return {0x00, 0x67, 0xC0};
    case 1:
        return {0x10, 0x7C, 0x41};
    case 2:
        return {0xC2, 0x6E, 0x00};
    case 3:
        return {0x6F, 0x4C, 0xAA};
    default:
        return {0x5A, 0x64, 0x6E};
    }
}
} // namespace

CString ListWeekHeaderText(int monday)
{
    const COleDateTime first(static_cast<DATE>(monday));
    const COleDateTime last(static_cast<DATE>(monday + 6));
    const int week = GetWeekOfYear(first);
    CString text;
    if (IsGermanLanguage())
        text.Format(L"KW %d   \x00B7   %d. %s \x2013 %d. %s %d", week, first.GetDay(),
                    CalendarMonthShortName(first.GetMonth()).GetString(), last.GetDay(),
                    CalendarMonthShortName(last.GetMonth()).GetString(), last.GetYear());
    else
        text.Format(L"Week %d   \x00B7   %s %d \x2013 %s %d, %d", week,
                    CalendarMonthShortName(first.GetMonth()).GetString(), first.GetDay(),
                    CalendarMonthShortName(last.GetMonth()).GetString(), last.GetDay(), last.GetYear());
    return text;
}

CString CompactDateLabel(int day)
{
    const COleDateTime date(static_cast<DATE>(day));
    CString text;
    text.Format(L"%s %d. %s", CalendarWeekdayShortName(WeekdayIndexOfDay(day)).GetString(), date.GetDay(),
                CalendarMonthShortName(date.GetMonth()).GetString());
    return text;
}

void DrawList(ICalendarBodySource& view, IDrawingCanvas& canvas, const CanvasRect& body)
{
    const int dpi = view.Dpi();
    const auto S = [dpi](int length) { return ScaleLength(length, dpi); };
    const int limit = RightLimit(view, body, 16);
    DrawListRows(
        view, canvas, body, S(16),
        [&](const CalendarListRow& row, const CanvasRect& rect)
        {
            const int left = rect.left;
            const int top = rect.top;
            const bool isToday = row.day == view.Today();
            const COleDateTime date(static_cast<DATE>(row.day));
            const int weekday = WeekdayIndexOfDay(row.day);
            CString weekdayName = CalendarWeekdayShortName(weekday);
            weekdayName.MakeUpper();
            view.DrawTextLine(canvas, CalendarFont::SemiBold8,
                              isToday ? view.Accent() : CalendarSecondaryColour, weekdayName,
                              {left + S(16), top + S(8), left + S(96), top + S(26)}, CalendarAlign::Left);
            const CanvasRect box{left + S(14), top + S(28), left + S(50), top + S(64)};
            if (isToday)
            {
                canvas.Ellipse(box, view.Accent(), view.Accent(), 0);
                view.DrawTextLine(canvas, CalendarFont::SemiBold13, CalendarWhite, DayNumberText(date), box,
                                  CalendarAlign::Centre);
            }
            else
                view.DrawTextLine(canvas, CalendarFont::SemiBold13,
                                  weekday == 6 ? CalendarSundayColour : CalendarTextColour,
                                  DayNumberText(date), box, CalendarAlign::Centre);
            view.DrawTextLine(canvas, CalendarFont::Regular8, CalendarSecondaryColour,
                              CalendarMonthShortName(date.GetMonth()),
                              {left + S(54), top + S(28), left + S(104), top + S(64)}, CalendarAlign::Left);
            view.AddHitRegion(box, CalendarRegionDayNumber, 0, row.day, nullptr, nullptr);

            const int x = left + S(104);
            int y = top + S(10);
            const std::vector<CCalendarEntry>* pEntries = view.FindDayEntries(row.day);
            if (pEntries == nullptr)
            {
                view.DrawTextLine(canvas, CalendarFont::Regular9, CalendarSecondaryColour,
                                  CalendarLangText(L"Keine Einträge", L"No entries"),
                                  {x, y, limit, y + S(36)}, CalendarAlign::Left);
                return;
            }
            const CString holiday = view.GetHolidayName(row.day);
            if (!holiday.IsEmpty())
            {
                view.DrawTextLine(canvas, CalendarFont::Italic9, CalendarSecondaryColour, holiday,
                                  {x + S(76), y, limit, y + S(20)}, CalendarAlign::Left);
                y += S(24);
            }
            for (const CCalendarEntry& entry : *pEntries)
            {
                const CString time =
                    entry.minuteOfDay < 0 ? CalendarLangText(L"ganztägig", L"all day") : entry.timeText;
                view.DrawTextLine(canvas, CalendarFont::Regular9, CalendarSecondaryColour, time,
                                  {x, y, x + S(68), y + S(58)}, CalendarAlign::Right);
                view.DrawEntryCard(canvas, {x + S(76), y, limit, y + S(58)}, entry, true);
                y += S(64);
            }
        });
}

void DrawCompactList(ICalendarBodySource& view, IDrawingCanvas& canvas, const CanvasRect& body)
{
    const int dpi = view.Dpi();
    const auto S = [dpi](int length) { return ScaleLength(length, dpi); };
    const int limit = RightLimit(view, body, 12);
    const int column = CompactProjectColumnWidth(limit - body.left, dpi);
    DrawListRows(
        view, canvas, body, S(12),
        [&](const CalendarListRow& row, const CanvasRect& rect)
        {
            const int left = rect.left;
            const int top = rect.top;
            const bool isToday = row.day == view.Today();
            const CanvasColour labelColour = isToday                           ? view.Accent()
                                             : WeekdayIndexOfDay(row.day) == 6 ? CalendarSundayColour
                                                                               : CalendarTextColour;
            const CanvasRect label{left + S(12), top + S(4), left + S(92), top + S(26)};
            view.DrawTextLine(canvas, CalendarFont::SemiBold8, labelColour, CompactDateLabel(row.day), label,
                              CalendarAlign::Left);
            view.AddHitRegion(label, CalendarRegionDayNumber, 0, row.day, nullptr, nullptr);

            const int x = left + S(98);
            int y = top + S(4);
            const std::vector<CCalendarEntry>* pEntries = view.FindDayEntries(row.day);
            if (pEntries == nullptr)
            {
                view.DrawTextLine(canvas, CalendarFont::Regular9, CalendarSecondaryColour,
                                  CalendarLangText(L"Keine Einträge", L"No entries"),
                                  {x + S(54), y, limit, y + S(22)}, CalendarAlign::Left);
                return;
            }
            const CString holiday = view.GetHolidayName(row.day);
            if (!holiday.IsEmpty())
            {
                view.DrawTextLine(canvas, CalendarFont::Italic9, CalendarSecondaryColour, holiday,
                                  {x + S(54), y, limit, y + S(22)}, CalendarAlign::Left);
                y += S(22);
            }
            for (const CCalendarEntry& entry : *pEntries)
            {
                const CanvasRect line{x - S(4), y, limit, y + S(22)};
                if (entry.record != nullptr && entry.record == view.SelectedRecord())
                    canvas.RoundedRectangle(line, S(4), BlendCanvasColour(CalendarWhite, view.Accent(), 14),
                                            BlendCanvasColour(CalendarWhite, view.Accent(), 14), 0);
                else if (view.IsHovered(CalendarRegionEntry, 0, 0, entry.record))
                    canvas.RoundedRectangle(line, S(4), HoveredLineFill, HoveredLineFill, 0);
                if (entry.minuteOfDay >= 0 && !entry.timeText.IsEmpty())
                    view.DrawTextLine(canvas, CalendarFont::Regular8,
                                      entry.overdue ? CalendarOverdueColour : CalendarSecondaryColour,
                                      entry.timeText, {x, y, x + S(46), y + S(22)}, CalendarAlign::Right);
                const CanvasColour stripe =
                    entry.project.IsEmpty() ? ForegroundOf(entry) : view.GetEntryColour(entry);
                canvas.RoundedRectangle({x + S(54), y + S(4), x + S(58), y + S(18)}, S(2), stripe, stripe, 0);
                const int tx = x + S(66);
                int te = limit - S(4);
                if (column > 0 && !entry.project.IsEmpty())
                {
                    view.DrawProjectTag(canvas, {limit - column, y, limit - S(4), y + S(22)}, entry, true);
                    te = limit - column - S(10);
                }
                const CString title = TitleOf(entry);
                view.DrawTextLine(canvas, CalendarFont::Regular9, CalendarTextColour, title,
                                  {tx, y, te, y + S(22)}, CalendarAlign::Left);
                const CString second = SecondTextOf(entry);
                const int titleWidth = view.GetTextWidthInFont(canvas, CalendarFont::Regular9, title);
                if (!second.IsEmpty() && tx + titleWidth + S(24) < te)
                    view.DrawTextLine(canvas, CalendarFont::Regular8, CalendarSecondaryColour, second,
                                      {tx + titleWidth + S(10), y, te, y + S(22)}, CalendarAlign::Left);
                view.AddHitRegion(line, CalendarRegionEntry, 0, CalendarDayNumber(entry.date), entry.record,
                                  &entry);
                y += S(22);
            }
        });
}
