/*
 * Draws the month page of the calendar and registers its clickable areas in the same pass. The
 * anchor date fixes the month, from which the first Monday and the number of rows follow; the
 * header band comes first, then each week row with its seven cells. Each cell is painted from back
 * to front: background, day label, holiday name, entries, selection outline. The sizes come from
 * the month grid's arithmetic, and the offsets used here have to agree with it.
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
constexpr COLORREF NeighbourCellColour = RGB(0xF5, 0xF5, 0xF7);
constexpr COLORREF WeekendColour = RGB(0xF9, 0xF9, 0xFB);
constexpr COLORREF BandColour = RGB(0xFA, 0xFA, 0xFC);

} // namespace

void DrawCalendarMonthBody(CCalendarViewState& view, IDrawingCanvas& canvas, const CanvasRect& body)
{
    const int dpi = view.GetDpi();
    const auto S = [&view](int length) { return view.Scale(length); };
    const COLORREF accent = view.GetThemeColours().accent;
    // Reduced to the whole day, so the anchor's time of day plays no part.
    const COleDateTime anchor(static_cast<DATE>(CalendarDayNumber(view.GetAnchorDate())));
    COleDateTime first;
    // The date parts are read only from a valid anchor, and SetDateTime returns 0 on success. If
    // either step fails, the grid still gets a shape from the fallbacks below: weekday 4 and 31
    // days give (4 + 31 + 6) / 7 = 5 rows.
    const bool built = anchor.GetStatus() == COleDateTime::valid &&
                       first.SetDateTime(anchor.GetYear(), anchor.GetMonth(), 1, 0, 0, 0) == 0;
    const int firstDay = built ? CalendarDayNumber(first) : CalendarDayNumber(view.GetAnchorDate());
    const int weekday = built ? WeekdayOfDay(firstDay) : 4;
    // The Monday on or before the first: a month starting on a Wednesday (index 2) begins its grid
    // two days earlier, in the previous month.
    const int gridStart = firstDay - weekday;
    const int shownMonth = built ? first.GetMonth() : -1;
    const int rows = MonthGridRows(weekday, built ? GetDaysInMonth(first.GetYear(), first.GetMonth()) : 31);
    const int weekColumn = S(38);
    const int band = S(28);
    const int gx = body.left + weekColumn;
    const int gridWidth = body.right - gx;
    const int gridHeight = body.bottom - body.top - band;
    // With less than one pixel per column or row nothing is drawn and no hit region is added.
    if (body.right - body.left - weekColumn < 7 || gridHeight < rows)
        return;
    const int today = CalendarDayNumber(GetCalendarToday());

    FillRoundedRect(canvas, {body.left, body.top, body.right, body.top + band}, 0, BandColour);
    DrawTextLine(canvas, CanvasFont::SemiBold8, CalendarSecondaryTextColour, L"KW",
                 {body.left, body.top, gx, body.top + band}, CanvasTextCentre);
    for (int c = 0; c < 7; ++c)
        DrawTextLine(
            canvas, CanvasFont::SemiBold8, c >= 5 ? CalendarSecondaryTextColour : CalendarTextColour,
            GetWeekdayShortName(c),
            {GridEdge(gx, gridWidth, c, 7), body.top, GridEdge(gx, gridWidth, c + 1, 7), body.top + band},
            CanvasTextCentre);
    canvas.Line({body.left, body.top + S(27)}, {body.right, body.top + S(27)},
                CanvasColourOf(CalendarSeparatorColour), 1);

    for (int r = 0; r < rows; ++r)
    {
        const int rowTop = GridEdge(body.top + band, gridHeight, r, rows);
        const int rowBottom = GridEdge(body.top + band, gridHeight, r + 1, rows);
        // Each row's Monday also supplies the week number shown at its left.
        const int weekStart = gridStart + 7 * r;
        const CString weekNumber = IntToStr(GetWeekOfYear(COleDateTime(static_cast<DATE>(weekStart))));
        DrawTextLine(canvas, CanvasFont::Regular8, CalendarSecondaryTextColour, weekNumber,
                     {body.left, rowTop + S(6), gx, rowTop + S(28)}, CanvasTextCentre);
        for (int c = 0; c < 7; ++c)
        {
            const int day = weekStart + c;
            const COleDateTime date(static_cast<DATE>(day));
            const int cellLeft = GridEdge(gx, gridWidth, c, 7);
            const int columnRight = GridEdge(gx, gridWidth, c + 1, 7);
            const bool inMonth = date.GetMonth() == shownMonth;
            const bool isToday = day == today;
            COLORREF cellColour = !inMonth ? NeighbourCellColour : c >= 5 ? WeekendColour : CalendarWhite;
            // Today's tint is blended into the colour chosen above, so a weekend still differs
            // from a weekday.
            if (isToday)
                cellColour = BlendColour(cellColour, accent, 9);
            FillRoundedRect(canvas, {cellLeft, rowTop, columnRight - 1, rowBottom - 1}, 0, cellColour);
            // The region covers the full cell, including the pixel that the fill leaves free at
            // the right and bottom, so neighbouring days meet without a gap.
            view.AddHitRegion(
                {{cellLeft, rowTop, columnRight, rowBottom}, CalendarHitDay, 0, day, nullptr, nullptr});

            // The first of a month carries the month's short name, except when it is today:
            // today's label must stay a plain number to fit the round marker.
            const bool firstOfMonth = date.GetDay() == 1 && !isToday;
            CString label;
            if (firstOfMonth)
                label.Format(L"%d %s", date.GetDay(), GetMonthShortName(date.GetMonth()).GetString());
            else
                label.Format(L"%d", date.GetDay());
            const CanvasFont labelFont =
                firstOfMonth || isToday ? CanvasFont::SemiBold9 : CanvasFont::Regular9;
            // Measured in the same font that labelFont selects for a first of the month; the other
            // labels get a fixed square box, in which today's ellipse becomes a circle.
            const int labelWidth =
                firstOfMonth ? GetTextWidthInFont(canvas, CanvasFont::SemiBold9, label) + S(6) : S(24);
            const CanvasRect labelBox{cellLeft + S(6), rowTop + S(4), cellLeft + S(6) + labelWidth,
                                      rowTop + S(4) + S(24)};
            // A holiday is named on its day also when the day has no entries.
            const CString holiday = view.GetHolidayName(day);
            // The label's real right edge is passed, so a wide label with a month name leaves less
            // room and can turn a named holiday into a coloured number.
            const MonthHolidayMark holidayMark =
                MonthHolidayMarkOf(!holiday.IsEmpty(), labelBox.right, columnRight, rowBottom - rowTop, dpi);
            if (isToday)
            {
                // Today's number stays white on the accent colour whatever the holiday mark is; a
                // holiday name can still appear beside it.
                FillEllipse(canvas, labelBox, accent);
                DrawTextLine(canvas, labelFont, CalendarWhite, label, labelBox, CanvasTextCentre);
            }
            else
                DrawTextLine(canvas, labelFont, MonthDayNumberColour(inMonth, c == 6, holidayMark), label,
                             labelBox, CanvasTextCentre);
            view.AddHitRegion({labelBox, CalendarHitDayNumber, 0, day, nullptr, nullptr});
            // These margins of 4 and 6 are the ones MonthHolidayMarkOf subtracts, so the room it
            // tested is the room the name gets.
            if (holidayMark == MonthHolidayMark::Name)
                DrawTextLine(canvas, CanvasFont::Italic8, CalendarSecondaryTextColour, holiday,
                             {labelBox.right + S(4), rowTop + S(4), columnRight - S(6), rowTop + S(28)});
            // A day can have a list that is empty, because removals keep the day's key;
            // MonthCellContent then returns no chips, dots or count and nothing is drawn.
            if (const std::vector<CCalendarEntry>* pEntries = view.FindDayEntries(day))
            {
                const int entries = static_cast<int>(pEntries->size());
                // Dots are 7 wide and start every 9. At unscaled lengths, a cell from 0 to 100
                // with its label ending at 30 has dots from 36 and room for 58 / 9 = 6.
                const int dotsLeft = labelBox.right + S(6);
                const CalendarMonthCellContent content =
                    MonthCellContent(entries, rowBottom - rowTop, columnRight - dotsLeft - S(6), dpi);
                if (content.dots)
                {
                    const int centre = (labelBox.top + labelBox.bottom) / 2;
                    // dotCount never exceeds the number of entries, so the index stays within the
                    // list; the same holds for the chips below.
                    for (int k = 0; k < content.dotCount; ++k)
                    {
                        const COLORREF colour =
                            GetEntryStateColours((*pEntries)[static_cast<size_t>(k)]).foreground;
                        FillEllipse(canvas,
                                    {dotsLeft + S(9) * k, centre - S(3), dotsLeft + S(9) * k + S(7),
                                     centre - S(3) + S(7)},
                                    colour);
                    }
                }
                else
                {
                    // The start at 30 and the step of 20 match MonthLinesThatFit; changing one
                    // without the other would let chips run out of the row or leave lines unused.
                    // Each chip is 18 high, which leaves a gap of 2.
                    int y = rowTop + S(30);
                    for (int k = 0; k < content.chips; ++k)
                    {
                        view.DrawMonthChip(canvas, {cellLeft + S(4), y, columnRight - S(5), y + S(18)},
                                           (*pEntries)[static_cast<size_t>(k)]);
                        y += S(20);
                    }
                    // After the loop y stands on the line that MonthCellContent kept free for this
                    // count.
                    if (content.more > 0)
                    {
                        CString more;
                        more.Format(LangText(L"+%d weitere", L"+%d more").GetString(), content.more);
                        // Compares the same kind, day, index 0 and null record that the region
                        // below is registered with; if one side changes, the highlight no longer
                        // appears.
                        const bool hovered = view.GetHover().valid &&
                                             view.GetHover().kind == CalendarHitMoreEntries &&
                                             view.GetHover().day == day && view.GetHover().index == 0 &&
                                             view.GetHover().record == nullptr;
                        const CanvasRect moreRect{cellLeft + S(8), y, columnRight - S(5), y + S(18)};
                        DrawTextLine(canvas, hovered ? CanvasFont::SemiBold9 : CanvasFont::Regular8, accent,
                                     more, moreRect);
                        view.AddHitRegion({moreRect, CalendarHitMoreEntries, 0, day, nullptr, nullptr});
                    }
                }
            }
            // Drawn after the cell's contents so that the outline lies on top of them; a selected
            // date outside the grid matches no cell.
            if (day == CalendarDayNumber(view.GetSelectedDate()))
                DrawRoundedRect(canvas, {cellLeft + 1, rowTop + 1, columnRight - 2, rowBottom - 2}, S(4),
                                accent, 2);
        }
        canvas.Line({body.left, rowBottom - 1}, {body.right, rowBottom - 1},
                    CanvasColourOf(CalendarSeparatorColour), 1);
    }
    // Drawn after all rows, since the cell fills start at these same x positions and would cover
    // the lines.
    for (int c = 0; c < 7; ++c)
    {
        const int x = GridEdge(gx, gridWidth, c, 7);
        canvas.Line({x, body.top + band}, {x, body.bottom}, CanvasColourOf(CalendarSeparatorColour), 1);
    }
    // The loop draws left edges only, so the right border is added here, one pixel inside the
    // body.
    canvas.Line({body.right - 1, body.top + band}, {body.right - 1, body.bottom},
                CanvasColourOf(CalendarSeparatorColour), 1);
}
