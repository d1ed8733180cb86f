/*
 * Draws the week and day bodies of the calendar from a view state that supplies the entries,
 * scaling, scroll position and theme colours. Days are handled as whole day numbers, so
 * neighbouring columns differ by one. While drawing, both bodies also register the hit regions
 * that map a point back to its day, so the geometry of picture and hit test comes from the same
 * values. Cards are drawn clipped to the area below the header, and the scroll bar follows once
 * the clip is removed.
 */
#include "calendar/CalendarBodies.h"
#include "calendar/CalendarDates.h"
#include "calendar/CalendarDrawing.h"
#include "calendar/CalendarGeometryBasics.h"
#include "calendar/CalendarMonthGrid.h"
#include "calendar/CalendarViewState.h"
#include "foundation/system/dates/CalendarDays.h"
#include "foundation/text/numbers/NumberTexts.h"

namespace
{
constexpr COLORREF WeekendColour = RGB(0xF9, 0xF9, 0xFB);
constexpr COLORREF BandColour = RGB(0xFA, 0xFA, 0xFC);

} // namespace

// Today is handled first and returns early, so a Sunday that is today gets the white number on the
// accent disc and not the Sunday colour. Weekdays count from Monday as 0, which makes 6 the
// Sunday. The day number is converted directly to an OLE date, whose whole part counts days.
void DrawDayNumber(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& box, int day,
                   CanvasFont font)
{
    const COLORREF accent = view.GetThemeColours().accent;
    const COleDateTime date(static_cast<DATE>(day));
    if (day == CalendarDayNumber(GetCalendarToday()))
    {
        FillEllipse(canvas, box, accent);
        DrawTextLine(canvas, font, CalendarWhite, IntToStr(date.GetDay()), box, CanvasTextCentre);
        return;
    }
    const COLORREF colour = WeekdayOfDay(day) == 6 ? CalendarSundayColour : CalendarTextColour;
    DrawTextLine(canvas, font, colour, IntToStr(date.GetDay()), box, CanvasTextCentre);
}

CString TimeColumnText(const CCalendarEntry& entry)
{
    // A negative minute of the day marks an entry without a time; 0 is midnight and shows its time
    // text.
    return entry.minuteOfDay < 0 ? LangText(L"ganztägig", L"all day") : entry.timeText;
}

void DrawCalendarWeekBody(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body)
{
    const COLORREF accent = view.GetThemeColours().accent;
    const auto S = [&view](int length) { return view.Scale(length); };
    // Steps back from the anchor to its Monday: a Thursday has weekday 3, so Monday is the
    // anchor's day number minus 3. Column n then stands for monday + n throughout this function.
    const int monday =
        CalendarDayNumber(view.GetAnchorDate()) - WeekdayOfDay(CalendarDayNumber(view.GetAnchorDate()));
    const int today = CalendarDayNumber(GetCalendarToday());
    const int band = S(72);
    const CanvasRect entriesArea{body.left, body.top + band, body.right, body.bottom};
    const int width = body.Width();
    // Used for the column and again for its header, so both parts keep the same tint. Columns 5
    // and 6 are Saturday and Sunday; today's accent is blended into whichever base colour applies.
    const auto columnColour = [&](int n)
    {
        const COLORREF colour = n >= 5 ? WeekendColour : CalendarWhite;
        return monday + n == today ? BlendColour(colour, accent, 7) : colour;
    };

    for (int n = 0; n < 7; ++n)
    {
        // The right edge of one column is computed just as the left edge of the next, so columns
        // meet without gaps or overlaps. The fills end at x1 - 1, where the separator line is
        // drawn, while the hit region runs to x1.
        const int x0 = GridEdge(body.left, width, n, 7);
        const int x1 = GridEdge(body.left, width, n + 1, 7);
        FillRoundedRect(canvas, {x0, body.top, x1 - 1, body.bottom}, 0, columnColour(n));
        if (monday + n == CalendarDayNumber(view.GetSelectedDate()))
            FillRoundedRect(canvas, {x0, body.top, x1 - 1, body.top + S(3)}, 0, accent);
        canvas.Line({x1 - 1, body.top}, {x1 - 1, body.bottom}, CanvasColourOf(CalendarSeparatorColour), 1);
        view.AddHitRegion({{x0, body.top, x1, body.bottom}, CalendarHitDay, 0, monday + n, nullptr, nullptr});
    }

    canvas.PushClip(entriesArea);
    for (int n = 0; n < 7; ++n)
    {
        const std::vector<CCalendarEntry>* pEntries = view.FindDayEntries(monday + n);
        // A day without a list has nothing to draw; its column and hit region were already made
        // above.
        if (pEntries == nullptr)
            continue;
        const int x0 = GridEdge(body.left, width, n, 7);
        const int x1 = GridEdge(body.left, width, n + 1, 7);
        int y = entriesArea.top + S(8) - view.GetScrollPosition();
        for (const CCalendarEntry& entry : *pEntries)
        {
            // Cards wholly outside the area are skipped, but y still advances so later ones keep
            // their places. At scale 1 with the area starting at 72 and a scroll position of 100,
            // the first card has y = 72 + 8 - 100 = -20 and ends at 30, so it is skipped; the
            // second starts at 36, ends at 86 and is drawn in part.
            if (y + S(50) > entriesArea.top && y < entriesArea.bottom)
                view.DrawEntryCard(canvas, {x0 + S(6), y, x1 - S(7), y + S(50)}, entry, false);
            // The step is the card height of 50 plus a gap of 6; changing one means changing the
            // other, and the content height behind the scroll bar has to agree.
            y += S(56);
        }
    }
    canvas.PopClip();

    // The header is painted after the cards and doesn't use the scroll position, so it stays in
    // place while the entries move beneath it.
    FillRoundedRect(canvas, {body.left, body.top, body.right, body.top + band}, 0, CalendarWhite);
    for (int n = 0; n < 7; ++n)
    {
        const int day = monday + n;
        const int x0 = GridEdge(body.left, width, n, 7);
        const int x1 = GridEdge(body.left, width, n + 1, 7);
        FillRoundedRect(canvas, {x0, body.top, x1 - 1, body.top + band}, 0, columnColour(n));
        if (day == CalendarDayNumber(view.GetSelectedDate()))
            FillRoundedRect(canvas, {x0, body.top, x1 - 1, body.top + S(3)}, 0, accent);
        canvas.Line({x1 - 1, body.top}, {x1 - 1, body.top + band}, CanvasColourOf(CalendarSeparatorColour),
                    1);
        CString weekdayName = GetWeekdayShortName(n);
        weekdayName.MakeUpper();
        DrawTextLine(canvas, CanvasFont::SemiBold8, day == today ? accent : CalendarSecondaryTextColour,
                     weekdayName, {x0, body.top + S(6), x1, body.top + S(22)}, CanvasTextCentre);
        // Centres the number's box in the column: for edges 100 and 200 and a size of 30, the left
        // edge is (300 - 30) / 2 = 135 and the right one 165.
        const int boxLeft = (x0 + x1 - S(30)) / 2;
        const CanvasRect box{boxLeft, body.top + S(22), boxLeft + S(30), body.top + S(22) + S(30)};
        DrawDayNumber(view, canvas, box, day, CanvasFont::SemiBold13);
        const CString holiday = view.GetHolidayName(day);
        if (!holiday.IsEmpty())
            DrawTextLine(canvas, CanvasFont::Italic8, CalendarSecondaryTextColour, holiday,
                         {x0 + S(4), body.top + S(54), x1 - S(5), body.top + S(70)}, CanvasTextCentre);
        view.AddHitRegion({{x0, body.top, x1, body.top + band}, CalendarHitDay, 0, day, nullptr, nullptr});
        // Registered after the header's region, which it overlaps, and with its own kind, so a hit
        // on the number can be told from one on the rest of the day.
        view.AddHitRegion({box, CalendarHitDayNumber, 0, day, nullptr, nullptr});
    }
    canvas.Line({body.left, body.top + S(71)}, {body.right, body.top + S(71)},
                CanvasColourOf(CalendarSeparatorColour), 1);
    DrawCalendarScrollBar(view, canvas, entriesArea, view.GetVisibleHeight(), view.GetContentHeight());
}

// Draws a fixed header of 92 scaled units with number, weekday, month, week and entry count, then
// one row per entry with the time on the left and the card on the right.
void DrawCalendarDayBody(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body)
{
    const auto S = [&view](int length) { return view.Scale(length); };
    const int day = CalendarDayNumber(view.GetAnchorDate());
    const COleDateTime date(static_cast<DATE>(day));
    const int left = body.left;
    const int top = body.top;
    const int right = body.right;
    const std::vector<CCalendarEntry>* pEntries = view.FindDayEntries(day);
    // A missing list counts as zero entries, so past the check for zero below the pointer is known
    // to be set.
    const int count = pEntries == nullptr ? 0 : static_cast<int>(pEntries->size());

    FillRoundedRect(canvas, {left, top, right, top + S(92)}, 0, BandColour);
    canvas.Line({left, top + S(91)}, {right, top + S(91)}, CanvasColourOf(CalendarSeparatorColour), 1);
    DrawDayNumber(view, canvas, {left + S(24), top + S(18), left + S(24) + S(56), top + S(18) + S(56)}, day,
                  CanvasFont::SemiBold24);
    const int x = left + S(96);
    DrawTextLine(canvas, CanvasFont::SemiBold13, CalendarTextColour, GetWeekdayName(WeekdayOfDay(day)),
                 {x, top + S(20), right - S(200), top + S(46)});
    CString line2;
    // GetString passes a plain character pointer, which the variable arguments of Format need for
    // %s.
    line2.Format(L"%s %d  \x00B7  KW %d", GetMonthName(date.GetMonth()).GetString(), date.GetYear(),
                 GetWeekOfYear(date));
    DrawTextLine(canvas, CanvasFont::Regular9, CalendarSecondaryTextColour, line2,
                 {x, top + S(46), right - S(200), top + S(68)});
    CString countText;
    // Only exactly 1 takes the singular; an empty day reads "0 entries".
    countText.Format(count == 1 ? LangText(L"%d Eintrag", L"%d entry").GetString()
                                : LangText(L"%d Einträge", L"%d entries").GetString(),
                     count);
    DrawTextLine(canvas, CanvasFont::Regular9, CalendarSecondaryTextColour, countText,
                 {x, top + S(48), right - S(20), top + S(70)}, CanvasTextRight);
    const CString holiday = view.GetHolidayName(day);
    if (!holiday.IsEmpty())
    {
        const int width = std::min(GetTextWidthInFont(canvas, CanvasFont::Italic9, holiday) + S(8),
                                   body.Width() - S(60) - x);
        DrawTextLine(canvas, CanvasFont::Italic9, CalendarSecondaryTextColour, holiday,
                     {right - S(20) - width, top + S(20), right - S(20), top + S(44)}, CanvasTextRight);
    }

    const CanvasRect entriesArea{left, top + S(92), right, body.bottom};
    // Registered before the return for an empty day, so that a day without entries still answers
    // to the mouse.
    view.AddHitRegion({entriesArea, CalendarHitDay, 0, day, nullptr, nullptr});
    if (count == 0)
    {
        DrawTextLine(canvas, CanvasFont::Regular9, CalendarSecondaryTextColour,
                     LangText(L"Keine Einträge an diesem Tag", L"No entries on this day"),
                     {left, entriesArea.top + S(30), right, entriesArea.top + S(60)}, CanvasTextCentre);
        return;
    }
    canvas.PushClip(entriesArea);
    // Cards give up width for the scroll bar only when there is something to scroll.
    const int scrollBarRoom = view.GetMaxScrollPosition() > 0 ? S(16) : 0;
    int y = entriesArea.top + S(8) - view.GetScrollPosition();
    for (const CCalendarEntry& entry : *pEntries)
    {
        if (y + S(60) > entriesArea.top && y < entriesArea.bottom)
        {
            DrawTextLine(canvas, CanvasFont::Regular9, CalendarSecondaryTextColour, TimeColumnText(entry),
                         {left + S(16), y, left + S(84), y + S(60)}, CanvasTextRight);
            view.DrawEntryCard(canvas, {left + S(92), y, right - S(16) - scrollBarRoom, y + S(60)}, entry,
                               true);
        }
        // A row of 60 plus a gap of 8. With the area starting at 92 and no scrolling, rows begin
        // at 100, 168 and 236 at scale 1. Skipped rows advance y as well.
        y += S(68);
    }
    canvas.PopClip();
    DrawCalendarScrollBar(view, canvas, entriesArea, view.GetVisibleHeight(), view.GetContentHeight());
}
