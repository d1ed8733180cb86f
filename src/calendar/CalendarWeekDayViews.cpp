#include "calendar/CalendarBodyColours.h"
#include "calendar/CalendarBodyDrawers.h"
#include "calendar/CalendarGeometryBasics.h"
#include "calendar/CalendarInputTables.h"
#include "calendar/CalendarMonthGrid.h"
#include "foundation/system/dates/CalendarDays.h"

namespace
{
CString NumberText(int number)
{
    CString text;
    text.Format(L"%d", number);
    return text;
}

// Today in white on an accent circle, Sundays red, other days dark.
void DrawDayNumber(ICalendarBodySource& view, IDrawingCanvas& canvas, const CanvasRect& box, int day,
                   CalendarFont font)
{
    const COleDateTime date(static_cast<DATE>(day));
    if (day == view.Today())
    {
        canvas.Ellipse(box, view.Accent(), view.Accent(), 0);
        view.DrawTextLine(canvas, font, CalendarWhite, NumberText(date.GetDay()), box, CalendarAlign::Centre);
        return;
    }
    const CanvasColour colour = WeekdayIndexOfDay(day) == 6 ? CalendarSundayColour : CalendarTextColour;
    view.DrawTextLine(canvas, font, colour, NumberText(date.GetDay()), box, CalendarAlign::Centre);
}

CString TimeColumnText(const CCalendarEntry& entry)
{
    return entry.minuteOfDay < 0 ? CalendarLangText(L"ganztägig", L"all day") : entry.timeText;
}
} // namespace

void DrawScrollBar(ICalendarBodySource& view, IDrawingCanvas& canvas, const CanvasRect& area,
                   int visibleHeight)
{
    const CalendarScrollBar bar = LayoutScrollBar(
        area, {visibleHeight, view.ContentHeight(), view.ScrollPosition(), view.MaximumScrollPosition()},
        view.Dpi());
    view.SetScrollBar(bar);
    DrawScrollBarThumb(canvas, bar, view.IsThumbDragged(), view.Dpi());
}

void DrawWeek(ICalendarBodySource& view, IDrawingCanvas& canvas, const CanvasRect& body)
{
    const int dpi = view.Dpi();
    const auto S = [dpi](int length) { return ScaleLength(length, dpi); };
    const int monday = view.AnchorDay() - WeekdayIndexOfDay(view.AnchorDay());
    const int today = view.Today();
    const int band = S(72);
    const CanvasRect entriesArea{body.left, body.top + band, body.right, body.bottom};
    const int width = body.Width();
    const auto columnColour = [&](int n)
    {
        const CanvasColour colour = n >= 5 ? CalendarWeekendColour : CalendarWhite;
        return monday + n == today ? BlendCanvasColour(colour, view.Accent(), 7) : colour;
    };

    for (int n = 0; n < 7; ++n)
    {
        const int x0 = GridEdge(body.left, width, n, 7);
        const int x1 = GridEdge(body.left, width, n + 1, 7);
        FillCalendarRect(canvas, {x0, body.top, x1 - 1, body.bottom}, columnColour(n));
        if (monday + n == view.SelectedDay())
            FillCalendarRect(canvas, {x0, body.top, x1 - 1, body.top + S(3)}, view.Accent());
        canvas.Line({x1 - 1, body.top}, {x1 - 1, body.bottom}, CalendarSeparatorColour, 1);
        view.AddHitRegion({x0, body.top, x1, body.bottom}, CalendarRegionDay, 0, monday + n, nullptr,
                          nullptr);
    }

    view.ClipTo(canvas, entriesArea);
    for (int n = 0; n < 7; ++n)
    {
        const std::vector<CCalendarEntry>* pEntries = view.FindDayEntries(monday + n);
        if (pEntries == nullptr)
            continue;
        const int x0 = GridEdge(body.left, width, n, 7);
        const int x1 = GridEdge(body.left, width, n + 1, 7);
        int y = entriesArea.top + S(8) - view.ScrollPosition();
        for (const CCalendarEntry& entry : *pEntries)
        {
            if (y + S(50) > entriesArea.top && y < entriesArea.bottom)
                view.DrawEntryCard(canvas, {x0 + S(6), y, x1 - S(7), y + S(50)}, entry, false);
            y += S(56);
        }
    }
    view.RemoveClip(canvas);

    FillCalendarRect(canvas, {body.left, body.top, body.right, body.top + band}, CalendarWhite);
    for (int n = 0; n < 7; ++n)
    {
        const int day = monday + n;
        const int x0 = GridEdge(body.left, width, n, 7);
        const int x1 = GridEdge(body.left, width, n + 1, 7);
        FillCalendarRect(canvas, {x0, body.top, x1 - 1, body.top + band}, columnColour(n));
        if (day == view.SelectedDay())
            FillCalendarRect(canvas, {x0, body.top, x1 - 1, body.top + S(3)}, view.Accent());
        canvas.Line({x1 - 1, body.top}, {x1 - 1, body.top + band}, CalendarSeparatorColour, 1);
        CString weekdayName = CalendarWeekdayShortName(n);
        weekdayName.MakeUpper();
        view.DrawTextLine(canvas, CalendarFont::SemiBold8,
                          day == today ? view.Accent() : CalendarSecondaryColour, weekdayName,
                          {x0, body.top + S(6), x1, body.top + S(22)}, CalendarAlign::Centre);
        const int boxLeft = (x0 + x1 - S(30)) / 2;
        const CanvasRect box{boxLeft, body.top + S(22), boxLeft + S(30), body.top + S(22) + S(30)};
        DrawDayNumber(view, canvas, box, day, CalendarFont::SemiBold13);
        const CString holiday = view.GetHolidayName(day);
        if (view.FindDayEntries(day) != nullptr && !holiday.IsEmpty())
            view.DrawTextLine(canvas, CalendarFont::Italic8, CalendarSecondaryColour, holiday,
                              {x0 + S(4), body.top + S(54), x1 - S(5), body.top + S(70)},
                              CalendarAlign::Centre);
        view.AddHitRegion({x0, body.top, x1, body.top + band}, CalendarRegionDay, 0, day, nullptr, nullptr);
        view.AddHitRegion(box, CalendarRegionDayNumber, 0, day, nullptr, nullptr);
    }
    canvas.Line({body.left, body.top + S(71)}, {body.right, body.top + S(71)}, CalendarSeparatorColour, 1);
    DrawScrollBar(view, canvas, entriesArea, std::max(0, entriesArea.Height()));
}

void DrawDay(ICalendarBodySource& view, IDrawingCanvas& canvas, const CanvasRect& body)
{
    const int dpi = view.Dpi();
    const auto S = [dpi](int length) { return ScaleLength(length, dpi); };
    const int day = view.AnchorDay();
    const COleDateTime date(static_cast<DATE>(day));
    const int left = body.left;
    const int top = body.top;
    const int right = body.right;
    const std::vector<CCalendarEntry>* pEntries = view.FindDayEntries(day);
    const int count = pEntries == nullptr ? 0 : static_cast<int>(pEntries->size());

    FillCalendarRect(canvas, {left, top, right, top + S(92)}, CalendarBandColour);
    canvas.Line({left, top + S(91)}, {right, top + S(91)}, CalendarSeparatorColour, 1);
    DrawDayNumber(view, canvas, {left + S(24), top + S(18), left + S(24) + S(56), top + S(18) + S(56)}, day,
                  CalendarFont::SemiBold24);
    const int x = left + S(96);
    view.DrawTextLine(canvas, CalendarFont::SemiBold13, CalendarTextColour,
                      CalendarWeekdayName(WeekdayIndexOfDay(day)),
                      {x, top + S(20), right - S(200), top + S(46)}, CalendarAlign::Left);
    CString line2;
    line2.Format(L"%s %d  \x00B7  KW %d", CalendarMonthName(date.GetMonth()).GetString(), date.GetYear(),
                 GetWeekOfYear(date));
    view.DrawTextLine(canvas, CalendarFont::Regular9, CalendarSecondaryColour, line2,
                      {x, top + S(46), right - S(200), top + S(68)}, CalendarAlign::Left);
    CString countText;
    countText.Format(count == 1 ? CalendarLangText(L"%d Eintrag", L"%d entry").GetString()
                                : CalendarLangText(L"%d Einträge", L"%d entries").GetString(),
                     count);
    view.DrawTextLine(canvas, CalendarFont::Regular9, CalendarSecondaryColour, countText,
                      {x, top + S(48), right - S(20), top + S(70)}, CalendarAlign::Right);
    const CString holiday = view.GetHolidayName(day);
    if (count > 0 && !holiday.IsEmpty())
    {
        const int width = std::min(view.GetTextWidthInFont(canvas, CalendarFont::Italic9, holiday) + S(8),
                                   body.Width() - S(60) - x);
        view.DrawTextLine(canvas, CalendarFont::Italic9, CalendarSecondaryColour, holiday,
                          {right - S(20) - width, top + S(20), right - S(20), top + S(44)},
                          CalendarAlign::Right);
    }

    const CanvasRect entriesArea{left, top + S(92), right, body.bottom};
    view.AddHitRegion(entriesArea, CalendarRegionDay, 0, day, nullptr, nullptr);
    if (count == 0)
    {
        view.DrawTextLine(canvas, CalendarFont::Regular9, CalendarSecondaryColour,
                          CalendarLangText(L"Keine Einträge an diesem Tag", L"No entries on this day"),
                          {left, entriesArea.top + S(30), right, entriesArea.top + S(60)},
                          CalendarAlign::Centre);
        return;
    }
    view.ClipTo(canvas, entriesArea);
    const int scrollBarRoom = view.MaximumScrollPosition() > 0 ? S(16) : 0;
    int y = entriesArea.top + S(8) - view.ScrollPosition();
    for (const CCalendarEntry& entry : *pEntries)
    {
        if (y + S(60) > entriesArea.top && y < entriesArea.bottom)
        {
            view.DrawTextLine(canvas, CalendarFont::Regular9, CalendarSecondaryColour, TimeColumnText(entry),
                              {left + S(16), y, left + S(84), y + S(60)}, CalendarAlign::Right);
            view.DrawEntryCard(canvas, {left + S(92), y, right - S(16) - scrollBarRoom, y + S(60)}, entry,
                               true);
        }
        y += S(68);
    }
    view.RemoveClip(canvas);
    DrawScrollBar(view, canvas, entriesArea, std::max(0, entriesArea.Height()));
}
