#include "calendar/CalendarBodyColours.h"
#include "calendar/CalendarBodyDrawers.h"
#include "calendar/CalendarGeometryBasics.h"
#include "calendar/CalendarInputTables.h"
#include "calendar/CalendarMonthGrid.h"
#include "foundation/system/dates/CalendarDays.h"

namespace
{
constexpr CanvasColour NeighbourCellColour{0xF5, 0xF5, 0xF7};
constexpr CanvasColour NeighbourNumberColour{0x96, 0x96, 0x9C};

CanvasColour DotColourOf(const CCalendarEntry& entry)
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

void DrawMonth(ICalendarBodySource& view, IDrawingCanvas& canvas, const CanvasRect& body)
{
    const int dpi = view.Dpi();
    const auto S = [dpi](int length) { return ScaleLength(length, dpi); };
    const COleDateTime anchor(static_cast<DATE>(view.AnchorDay()));
    COleDateTime first;
    const bool built = anchor.GetStatus() == COleDateTime::valid &&
                       first.SetDateTime(anchor.GetYear(), anchor.GetMonth(), 1, 0, 0, 0) == 0;
    const int firstDay = built ? CalendarDayNumber(first) : view.AnchorDay();
    const int weekday = built ? WeekdayIndexOfDay(firstDay) : 4;
    const int gridStart = firstDay - weekday;
    const int shownMonth = built ? first.GetMonth() : -1;
    const int rows = MonthGridRows(weekday, built ? GetDaysInMonth(first.GetYear(), first.GetMonth()) : 31);
    const int weekColumn = S(38);
    const int band = S(28);
    const int gx = body.left + weekColumn;
    const int gridWidth = body.right - gx;
    const int gridHeight = body.bottom - body.top - band;
    if (body.right - body.left - weekColumn < 7 || gridHeight < rows)
        return;
    const int today = view.Today();

    FillCalendarRect(canvas, {body.left, body.top, body.right, body.top + band}, CalendarBandColour);
    view.DrawTextLine(canvas, CalendarFont::SemiBold8, CalendarSecondaryColour, L"KW",
                      {body.left, body.top, gx, body.top + band}, CalendarAlign::Centre);
    for (int c = 0; c < 7; ++c)
        view.DrawTextLine(
            canvas, CalendarFont::SemiBold8, c >= 5 ? CalendarSecondaryColour : CalendarTextColour,
            CalendarWeekdayShortName(c),
            {GridEdge(gx, gridWidth, c, 7), body.top, GridEdge(gx, gridWidth, c + 1, 7), body.top + band},
            CalendarAlign::Centre);
    canvas.Line({body.left, body.top + S(27)}, {body.right, body.top + S(27)}, CalendarSeparatorColour, 1);

    for (int r = 0; r < rows; ++r)
    {
        const int rowTop = GridEdge(body.top + band, gridHeight, r, rows);
        const int rowBottom = GridEdge(body.top + band, gridHeight, r + 1, rows);
        const int weekStart = gridStart + 7 * r;
        CString weekNumber;
        weekNumber.Format(L"%d", GetWeekOfYear(COleDateTime(static_cast<DATE>(weekStart))));
        view.DrawTextLine(canvas, CalendarFont::Regular8, CalendarSecondaryColour, weekNumber,
                          {body.left, rowTop + S(6), gx, rowTop + S(28)}, CalendarAlign::Centre);
        for (int c = 0; c < 7; ++c)
        {
            const int day = weekStart + c;
            const COleDateTime date(static_cast<DATE>(day));
            const int cellLeft = GridEdge(gx, gridWidth, c, 7);
            const int columnRight = GridEdge(gx, gridWidth, c + 1, 7);
            const bool inMonth = date.GetMonth() == shownMonth;
            const bool isToday = day == today;
            CanvasColour cellColour = !inMonth ? NeighbourCellColour
                                      : c >= 5 ? CalendarWeekendColour
                                               : CalendarWhite;
            if (isToday)
                cellColour = BlendCanvasColour(cellColour, view.Accent(), 9);
            FillCalendarRect(canvas, {cellLeft, rowTop, columnRight - 1, rowBottom - 1}, cellColour);
            view.AddHitRegion({cellLeft, rowTop, columnRight, rowBottom}, CalendarRegionDay, 0, day, nullptr,
                              nullptr);

            const bool firstOfMonth = date.GetDay() == 1 && !isToday;
            CString label;
            if (firstOfMonth)
                label.Format(L"%d %s", date.GetDay(), CalendarMonthShortName(date.GetMonth()).GetString());
            else
                label.Format(L"%d", date.GetDay());
            const CalendarFont labelFont =
                firstOfMonth || isToday ? CalendarFont::SemiBold9 : CalendarFont::Regular9;
            const int labelWidth =
                firstOfMonth ? view.GetTextWidthInFont(canvas, CalendarFont::SemiBold9, label) + S(6) : S(24);
            const CanvasRect labelBox{cellLeft + S(6), rowTop + S(4), cellLeft + S(6) + labelWidth,
                                      rowTop + S(4) + S(24)};
            if (isToday)
            {
                canvas.Ellipse(labelBox, view.Accent(), view.Accent(), 0);
                view.DrawTextLine(canvas, labelFont, CalendarWhite, label, labelBox, CalendarAlign::Centre);
            }
            else
            {
                const CanvasColour colour = !inMonth ? NeighbourNumberColour
                                            : c == 6 ? CalendarSundayColour
                                                     : CalendarTextColour;
                view.DrawTextLine(canvas, labelFont, colour, label, labelBox, CalendarAlign::Centre);
            }
            view.AddHitRegion(labelBox, CalendarRegionDayNumber, 0, day, nullptr, nullptr);

            if (const std::vector<CCalendarEntry>* pEntries = view.FindDayEntries(day))
            {
                const int entries = static_cast<int>(pEntries->size());
                const int lines = MonthLinesThatFit(rowBottom - rowTop, dpi);
                const CString holiday = view.GetHolidayName(day);
                if (!holiday.IsEmpty() && lines >= 1 && columnRight - S(6) - (labelBox.right + S(4)) > S(36))
                    view.DrawTextLine(
                        canvas, CalendarFont::Italic8, CalendarSecondaryColour, holiday,
                        {labelBox.right + S(4), rowTop + S(4), columnRight - S(6), rowTop + S(28)},
                        CalendarAlign::Left);
                const int dotsLeft = labelBox.right + S(6);
                const CalendarMonthCellContent content =
                    MonthCellContent(entries, rowBottom - rowTop, columnRight - dotsLeft - S(6), dpi);
                if (content.dots)
                {
                    const int centre = (labelBox.top + labelBox.bottom) / 2;
                    for (int k = 0; k < content.dotCount; ++k)
                    {
                        const CanvasColour colour = DotColourOf((*pEntries)[static_cast<size_t>(k)]);
                        canvas.Ellipse({dotsLeft + S(9) * k, centre - S(3), dotsLeft + S(9) * k + S(7),
                                        centre - S(3) + S(7)},
                                       colour, colour, 0);
                    }
                }
                else
                {
                    int y = rowTop + S(30);
                    for (int k = 0; k < content.chips; ++k)
                    {
                        view.DrawMonthChip(canvas, {cellLeft + S(4), y, columnRight - S(5), y + S(18)},
                                           (*pEntries)[static_cast<size_t>(k)]);
                        y += S(20);
                    }
                    if (content.more > 0)
                    {
                        CString more;
                        more.Format(CalendarLangText(L"+%d weitere", L"+%d more").GetString(), content.more);
                        const bool hovered = view.IsHovered(CalendarRegionMoreLine, day, 0, nullptr);
                        const CanvasRect moreRect{cellLeft + S(8), y, columnRight - S(5), y + S(18)};
                        view.DrawTextLine(canvas, hovered ? CalendarFont::SemiBold9 : CalendarFont::Regular8,
                                          view.Accent(), more, moreRect, CalendarAlign::Left);
                        view.AddHitRegion(moreRect, CalendarRegionMoreLine, 0, day, nullptr, nullptr);
                    }
                }
            }
            if (day == view.SelectedDay())
                canvas.RoundedRectangle({cellLeft + 1, rowTop + 1, columnRight - 2, rowBottom - 2}, S(4),
                                        CanvasColour{}, view.Accent(), 2);
        }
        canvas.Line({body.left, rowBottom - 1}, {body.right, rowBottom - 1}, CalendarSeparatorColour, 1);
    }
    for (int c = 0; c < 7; ++c)
    {
        const int x = GridEdge(gx, gridWidth, c, 7);
        canvas.Line({x, body.top + band}, {x, body.bottom}, CalendarSeparatorColour, 1);
    }
    canvas.Line({body.right - 1, body.top + band}, {body.right - 1, body.bottom}, CalendarSeparatorColour, 1);
}
