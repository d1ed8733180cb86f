/*
 * Draws the list in its roomy and its compact form and records the regions that the mouse handlers
 * search later. Both forms hand a callback to DrawListRows, which lays out the rows, skips those
 * out of sight and draws the shared frame; the callback fills in one day. The vertical steps
 * inside a callback must match the heights from the list layout, or content would run into the
 * next row.
 */
#include "calendar/CalendarBodies.h"
#include "calendar/CalendarBodyDrawers.h"
#include "calendar/CalendarDates.h"
#include "calendar/CalendarDrawing.h"
#include "calendar/CalendarGeometryBasics.h"
#include "calendar/CalendarListLayout.h"
#include "calendar/CalendarViewState.h"
#include "foundation/system/dates/CalendarDays.h"
#include "foundation/text/stringtables/StringTable.h"

namespace
{
constexpr COLORREF WeekHeaderFill = RGB(0xF8, 0xF8, 0xFA);
constexpr COLORREF HoveredLineFill = RGB(0xEE, 0xEF, 0xF3);

// The frame both layouts share: clipping, skipped rows, week headers, today's tint,
// the separator, the selected-date bar and the day's region; the row's own content is
// drawRow's. Rows are drawn in order, so later regions lie above earlier ones.
template <class TDrawRow>
void DrawListRows(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body, int inset,
                  TDrawRow drawRow)
{
    const int today = CalendarDayNumber(GetCalendarToday());
    const COLORREF accent = view.GetThemeColours().accent;
    const std::vector<CalendarListRow> rows = LayoutCalendarList(view);
    // Compared with the day of each week header to give the current week the accent colour.
    const int mondayOfToday = today - WeekdayOfDay(today);
    const int selectedDay = CalendarDayNumber(view.GetSelectedDate());
    canvas.PushClip(body);
    for (const CalendarListRow& row : rows)
    {
        // Rows are measured from the top of the content: with the body at 50 and scrolled by 100,
        // a row at 120 starts at 70.
        const int top = row.y + body.top - view.GetScrollPosition();
        // Rows fully outside the body are neither drawn nor recorded. A row that is partly visible
        // keeps its full rectangle and is cut by the clip alone.
        if (top + row.height <= body.top || top >= body.bottom)
            continue;
        const CanvasRect rect{body.left, top, body.right, top + row.height};
        if (row.type == CalendarListRow::WeekHeader)
        {
            FillRoundedRect(canvas, rect, 0, WeekHeaderFill);
            DrawTextLine(canvas, CanvasFont::SemiBold8,
                         row.day == mondayOfToday ? accent : CalendarSecondaryTextColour,
                         ListWeekHeaderText(row.day),
                         {rect.left + inset, rect.top, rect.right - inset, rect.bottom});
            continue;
        }
        // Comes first so that the separator and the selection bar lie on top of the tint.
        if (row.day == today)
            FillRoundedRect(canvas, rect, 0, BlendColour(CalendarWhite, accent, 6));
        // One pixel high at any scale; the right end works out to rect.right - inset.
        FillRoundedRect(canvas,
                        {rect.left + inset, top, rect.left + inset + body.Width() - 2 * inset, top + 1}, 0,
                        CalendarSeparatorColour);
        // With a record selected the entry itself carries the highlight, so the day's bar is left
        // out. It starts one pixel down to spare the separator.
        if (row.day == selectedDay && view.GetSelectedRecord() == nullptr)
            FillRoundedRect(canvas, {rect.left, top + 1, rect.left + view.Scale(3), rect.bottom}, 0, accent);
        // Has to come before drawRow: the hit search takes the last match, so the number and entry
        // regions recorded there win over the day.
        view.AddHitRegion({rect, CalendarHitDay, 0, row.day, nullptr, nullptr});
        drawRow(row, rect);
    }
    // Ends the clip before the scroll bar is drawn, which therefore lies over the rows.
    canvas.PopClip();
    DrawCalendarScrollBar(view, canvas, body, view.GetVisibleHeight(), view.GetContentHeight());
}

// Keeps 14 free for the scroll bar under the same condition that lets a press reach it, so the
// content moves left only when there is something to scroll.
int RightLimit(const CCalendarViewState& view, const CanvasRect& body, int margin)
{
    return body.right - view.Scale(margin) - (view.GetMaxScrollPosition() >= 1 ? view.Scale(14) : 0);
}
} // namespace

// The year is that of the Sunday alone: a week from 30 December to 5 January names only the new
// year. The week number is asked for the Monday.
CString ListWeekHeaderText(int monday)
{
    const COleDateTime first(static_cast<DATE>(monday));
    const COleDateTime last(static_cast<DATE>(monday + 6));
    const int week = GetWeekOfYear(first);
    CString text;
    if (IsGermanLanguage())
        text.Format(L"KW %d   \u00B7   %d. %s \u2013 %d. %s %d", week, first.GetDay(),
                    GetMonthShortName(first.GetMonth()).GetString(), last.GetDay(),
                    GetMonthShortName(last.GetMonth()).GetString(), last.GetYear());
    else
        text.Format(L"Week %d   \u00B7   %s %d \u2013 %s %d, %d", week,
                    GetMonthShortName(first.GetMonth()).GetString(), first.GetDay(),
                    GetMonthShortName(last.GetMonth()).GetString(), last.GetDay(), last.GetYear());
    return text;
}

// One pattern for both languages, with a dot after the day, unlike the week header.
CString CompactDateLabel(int day)
{
    const COleDateTime date(static_cast<DATE>(day));
    CString text;
    text.Format(L"%s %d. %s", GetWeekdayShortName(WeekdayOfDay(day)).GetString(), date.GetDay(),
                GetMonthShortName(date.GetMonth()).GetString());
    return text;
}

// Each row has a date block up to 104 from the left, then a time column and the cards. The first
// card starts 10 below the row's top, 24 lower with a holiday, and each further one 64 down, which
// fits the heights of DayRowHeight.
void DrawList(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body)
{
    const auto S = [&view](int length) { return view.Scale(length); };
    const int today = CalendarDayNumber(GetCalendarToday());
    const COLORREF accent = view.GetThemeColours().accent;
    const int limit = RightLimit(view, body, 16);
    DrawListRows(view, canvas, body, S(16),
                 [&](const CalendarListRow& row, const CanvasRect& rect)
                 {
                     const int left = rect.left;
                     const int top = rect.top;
                     const bool isToday = row.day == today;
                     const COleDateTime date(static_cast<DATE>(row.day));
                     const int weekday = WeekdayOfDay(row.day);
                     CString weekdayName = GetWeekdayShortName(weekday);
                     weekdayName.MakeUpper();
                     DrawTextLine(canvas, CanvasFont::SemiBold8,
                                  isToday ? accent : CalendarSecondaryTextColour, weekdayName,
                                  {left + S(16), top + S(8), left + S(96), top + S(26)});
                     const CanvasRect box{left + S(14), top + S(28), left + S(50), top + S(64)};
                     DrawDayNumber(view, canvas, box, row.day, CanvasFont::SemiBold13);
                     DrawTextLine(canvas, CanvasFont::Regular8, CalendarSecondaryTextColour,
                                  GetMonthShortName(date.GetMonth()),
                                  {left + S(54), top + S(28), left + S(104), top + S(64)});
                     // Lies over the row's day region, so a click on the number opens the day
                     // while one beside it only selects it.
                     view.AddHitRegion({box, CalendarHitDayNumber, 0, row.day, nullptr, nullptr});

                     const int x = left + S(104);
                     int y = top + S(10);
                     const CString holiday = view.GetHolidayName(row.day);
                     if (!holiday.IsEmpty())
                     {
                         // Starts at the same offset as the cards below it, leaving the time
                         // column empty.
                         DrawTextLine(canvas, CanvasFont::Italic9, CalendarSecondaryTextColour, holiday,
                                      {x + S(76), y, limit, y + S(20)});
                         y += S(24);
                     }
                     const CCalendarViewState::DayEntries* pEntries = view.FindDayEntries(row.day);
                     // The return inside leaves only this row's callback; DrawListRows goes on
                     // with the next row and still ends its clip.
                     if (pEntries == nullptr)
                     {
                         // A holiday without entries is a row of its own; only today says it is empty.
                         if (isToday)
                             DrawTextLine(canvas, CanvasFont::Regular9, CalendarSecondaryTextColour,
                                          LangText(L"Keine Einträge", L"No entries"), {x, y, limit, y + S(36)});
                         return;
                     }
                     for (const CCalendarEntry& entry : *pEntries)
                     {
                         // Right-aligned and ending at 68, so the times stand 8 before the cards.
                         DrawTextLine(canvas, CanvasFont::Regular9, CalendarSecondaryTextColour,
                                      TimeColumnText(entry), {x, y, x + S(68), y + S(58)}, CanvasTextRight);
                         view.DrawEntryCard(canvas, {x + S(76), y, limit, y + S(58)}, entry, true);
                         y += S(64);
                     }
                 });
}

// Each holiday name, entry or empty note takes one line of 22, starting 4 below the row's top.
// That matches the 8 + 22 per line of the compact DayRowHeight, so a line added here needs its
// share there.
void DrawCompactList(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body)
{
    const auto S = [&view](int length) { return view.Scale(length); };
    const int today = CalendarDayNumber(GetCalendarToday());
    const COLORREF accent = view.GetThemeColours().accent;
    const int limit = RightLimit(view, body, 12);
    // Measured once from the room left of the scroll bar, so the tags line up in all rows; 0 means
    // that no tags are drawn.
    const int column = CompactProjectColumnWidth(limit - body.left, view.GetDpi());
    DrawListRows(
        view, canvas, body, S(12),
        [&](const CalendarListRow& row, const CanvasRect& rect)
        {
            const int left = rect.left;
            const int top = rect.top;
            // Today is tested first, so a Sunday that is today gets the accent and not the Sunday
            // colour.
            const COLORREF labelColour = row.day == today             ? accent
                                         : WeekdayOfDay(row.day) == 6 ? CalendarSundayColour
                                                                      : CalendarTextColour;
            const CanvasRect label{left + S(12), top + S(4), left + S(92), top + S(26)};
            DrawTextLine(canvas, CanvasFont::SemiBold8, labelColour, CompactDateLabel(row.day), label);
            view.AddHitRegion({label, CalendarHitDayNumber, 0, row.day, nullptr, nullptr});

            const int x = left + S(98);
            int y = top + S(4);
            const CString holiday = view.GetHolidayName(row.day);
            if (!holiday.IsEmpty())
            {
                DrawTextLine(canvas, CanvasFont::Italic9, CalendarSecondaryTextColour, holiday,
                             {x + S(54), y, limit, y + S(22)});
                y += S(22);
            }
            const CCalendarViewState::DayEntries* pEntries = view.FindDayEntries(row.day);
            if (pEntries == nullptr)
            {
                if (row.day == today)
                    DrawTextLine(canvas, CanvasFont::Regular9, CalendarSecondaryTextColour,
                                 LangText(L"Keine Einträge", L"No entries"), {x + S(54), y, limit, y + S(22)});
                return;
            }
            const CalendarHover& hover = view.GetHover();
            for (const CCalendarEntry& entry : *pEntries)
            {
                const CanvasRect line{x - S(4), y, limit, y + S(22)};
                // The null test matters: with nothing selected, an entry without a record would
                // otherwise match the null selection. A selected line keeps its fill under the
                // mouse, as the hover is tested second.
                if (entry.record != nullptr && entry.record == view.GetSelectedRecord())
                    FillRoundedRect(canvas, line, S(4), BlendColour(CalendarWhite, accent, 14));
                else if (hover.valid && hover.kind == CalendarHitEntry && hover.day == 0 &&
                         hover.index == 0 && hover.record == entry.record)
                    FillRoundedRect(canvas, line, S(4), HoveredLineFill);
                // Minute 0 is midnight and counts as a time; a negative minute or an empty text
                // leaves the column blank.
                if (entry.minuteOfDay >= 0 && !entry.timeText.IsEmpty())
                    DrawTextLine(canvas, CanvasFont::Regular8,
                                 entry.overdue ? GetEntryStateColours(entry).foreground
                                               : CalendarSecondaryTextColour,
                                 entry.timeText, {x, y, x + S(46), y + S(22)}, CanvasTextRight);
                // Without a project the stripe falls back to the colour of the entry's state.
                const COLORREF stripe = entry.project.IsEmpty() ? GetEntryStateColours(entry).foreground
                                                                : view.GetEntryColour(entry);
                FillRoundedRect(canvas, {x + S(54), y + S(4), x + S(58), y + S(18)}, S(2), stripe);
                const int tx = x + S(66);
                // Right end of the title and second text. With a tag it moves to 10 before the
                // tag's column: a limit of 800 and a column of 130 give 660 at 96 dpi.
                int te = limit - S(4);
                if (column > 0 && !entry.project.IsEmpty())
                {
                    view.DrawProjectTag(canvas, {limit - column, y, limit - S(4), y + S(22)}, entry, true);
                    te = limit - column - S(10);
                }
                const CString title = GetEntryTitle(entry);
                DrawTextLine(canvas, CanvasFont::Regular9, CalendarTextColour, title, {tx, y, te, y + S(22)});
                const CString second = GetEntrySecondText(entry);
                const int titleWidth = GetTextWidthInFont(canvas, CanvasFont::Regular9, title);
                // The second text starts 10 after the title and needs more than 14 of its own.
                // With tx 200, a title of 100 and te 330, 324 is below 330, so it is drawn from
                // 310 on; at te 320 it is left out.
                if (!second.IsEmpty() && tx + titleWidth + S(24) < te)
                    DrawTextLine(canvas, CanvasFont::Regular8, CalendarSecondaryTextColour, second,
                                 {tx + titleWidth + S(10), y, te, y + S(22)});
                // Keeps the address of the entry, so the loop must run over references; a copy
                // would be gone before the first click. The region is valid only as long as the
                // day's entries stay in place.
                view.AddHitRegion(
                    {line, CalendarHitEntry, 0, CalendarDayNumber(entry.date), entry.record, &entry});
                y += S(22);
            }
        });
}
