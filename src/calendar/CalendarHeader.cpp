/*
 * Lays out and draws the header from left to right with a running x, which each control moves on
 * for the next one. The view switch is placed first, because its left edge, or the right reserve
 * when the switch has a row of its own, sets the limit for the buttons. What does not fit is
 * shortened, merged or left out. Each control also records a hit region with its kind, and the
 * hover test asks for the same kind. The period's title gets the room that is left.
 */
#include "calendar/CalendarViewState.h"

#include "calendar/CalendarDates.h"
#include "calendar/CalendarDrawing.h"
#include "foundation/system/dates/CalendarDays.h"
#include "foundation/text/stringtables/StringTable.h"

#include <array>

// The header bar: previous and next, Today, the view switch, the period's title and, in
// the list, the Projects and Compact buttons. It never draws in the right reserve, which
// the pane covers with its own button.

namespace
{
// Both the measuring and the drawing of the view switch take their labels from here, so the widths
// match the texts shown.
CString ModeLabel(int mode)
{
    switch (mode)
    {
    case CalendarListMode:
        return LangText(L"Liste", L"List");
    case CalendarDayMode:
        return LangText(L"Tag", L"Day");
    case CalendarWeekMode:
        return LangText(L"Woche", L"Week");
    default:
        return LangText(L"Monat", L"Month");
    }
}
} // namespace

CString CCalendarViewState::GetProjectsLabel(bool withCount) const
{
    CString label = LangText(L"Projekte", L"Projects");
    // The count appears only when at least one project is hidden. Both language variants serve as
    // format strings and must keep exactly one %d.
    if (withCount && !m_hiddenProjects.empty())
        label.AppendFormat(LangText(L" (%d aus)", L" (%d hidden)").GetString(),
                           static_cast<int>(m_hiddenProjects.size()));
    return label;
}

// The short form is for a header without room for the full one. The list has no period and gets an
// empty title.
CString CCalendarViewState::GetPeriodTitle(bool shortTitle) const
{
    // Day and month change places between the two languages, so whole format strings with their
    // own argument order are chosen, not just single words.
    const bool german = IsGermanLanguage() != FALSE;
    CString title;
    switch (m_mode)
    {
    case CalendarDayMode:
    {
        const COleDateTime& day = m_anchorDate;
        if (shortTitle)
            title.Format(L"%d. %s", day.GetDay(), GetMonthShortName(day.GetMonth()).GetString());
        else if (german)
            title.Format(L"%s, %d. %s %d", GetWeekdayName(GetWeekdayIndex(day)).GetString(), day.GetDay(),
                         GetMonthName(day.GetMonth()).GetString(), day.GetYear());
        else
            title.Format(L"%s, %s %d, %d", GetWeekdayName(GetWeekdayIndex(day)).GetString(),
                         GetMonthName(day.GetMonth()).GetString(), day.GetDay(), day.GetYear());
        break;
    }
    case CalendarWeekMode:
    {
        const COleDateTime monday = GetWeekStart();
        const COleDateTime sunday = AddDays(monday, 6);
        // The week number is taken from the Monday, the year in the title from the Sunday: a week
        // from 29 December to 4 January is shown with the new year.
        const int week = GetWeekOfYear(monday);
        if (shortTitle)
            title.Format(german ? L"KW %d" : L"Week %d", week);
        else if (german)
            title.Format(L"KW %d  \u00B7  %d. %s \u2013 %d. %s %d", week, monday.GetDay(),
                         GetMonthShortName(monday.GetMonth()).GetString(), sunday.GetDay(),
                         GetMonthShortName(sunday.GetMonth()).GetString(), sunday.GetYear());
        else
            title.Format(L"Week %d  \u00B7  %s %d \u2013 %s %d, %d", week,
                         GetMonthShortName(monday.GetMonth()).GetString(), monday.GetDay(),
                         GetMonthShortName(sunday.GetMonth()).GetString(), sunday.GetDay(), sunday.GetYear());
        break;
    }
    case CalendarMonthMode:
        // The chosen name is a temporary that lives until the end of this statement, so its buffer
        // is valid while Format reads it. The short title keeps the year.
        title.Format(
            L"%s %d",
            (shortTitle ? GetMonthShortName(m_anchorDate.GetMonth()) : GetMonthName(m_anchorDate.GetMonth()))
                .GetString(),
            m_anchorDate.GetYear());
        break;
    default:
        break;
    }
    return title;
}

int CCalendarViewState::MeasureHeaderButton(IDrawingCanvas& canvas, const CString& text, bool chevron) const
{
    // The fit test in DrawHeader and the drawing below both use this width, so a button that
    // passed the test also fits when drawn.
    return GetTextWidthInFont(canvas, CanvasFont::SemiBold9, text) + Scale(26) + (chevron ? Scale(14) : 0);
}

void CCalendarViewState::DrawHeaderButton(IDrawingCanvas& canvas, int& x, const CString& text, int kind,
                                          bool active, bool chevron)
{
    // Centres a button of 30 units in the first row of 48: 9 above and 9 below at 96 dots per
    // inch. DrawHeader repeats this sum for the arrows and Today.
    const int top = (Scale(48) - Scale(30)) / 2;
    const CanvasRect button{x, top, x + MeasureHeaderButton(canvas, text, chevron), top + Scale(30)};
    const COLORREF accent = GetThemeColours().accent;
    COLORREF fill = CalendarWhite;
    // Active wins over hovered, so an active button does not change under the mouse.
    if (active)
        fill = BlendColour(CalendarWhite, accent, 12);
    else if (IsHeaderHovered(kind))
        fill = RGB(0xF0, 0xF0, 0xF4);
    FillRoundedRect(canvas, button, Scale(6), fill);
    DrawRoundedRect(canvas, button, Scale(6), active ? accent : RGB(0xD0, 0xD2, 0xD8), 1);
    const COLORREF textColour = active ? accent : CalendarTextColour;
    // The label is centred in the part left of the chevron, so the two do not overlap.
    DrawTextLine(canvas, CanvasFont::SemiBold9, textColour, text,
                 {button.left, button.top, button.right - (chevron ? Scale(14) : 0), button.bottom},
                 CanvasTextCentre);
    if (chevron)
    {
        // The middle of the chevron lies 17 units from the right edge. Its three points run down
        // to the middle and up again, 3 units to each side.
        const double cx = button.right - Scale(17);
        const double cy = (button.top + button.bottom) / 2.0;
        const std::array<CanvasPointF, 3> points{
            {{cx - Scale(3), cy - 1.5}, {cx, cy + 1.5}, {cx + Scale(3), cy - 1.5}}};
        canvas.Polyline(points.data(), 3, CanvasColourOf(textColour), Scale(2) * 0.8);
    }
    AddHitRegion({button, kind});
    // Moves the caller's x behind the button and a gap of 8 units. The fit test in DrawHeader
    // counts the same gap between its two buttons.
    x = button.right + Scale(8);
}

void CCalendarViewState::DrawArrow(IDrawingCanvas& canvas, int x, int y, int kind)
{
    const CanvasRect button{x, y, x + Scale(30), y + Scale(30)};
    if (IsHeaderHovered(kind))
        FillRoundedRect(canvas, button, Scale(6), RGB(0xDE, 0xDE, 0xE2));
    const double cx = (button.left + button.right) / 2.0;
    const double cy = (button.top + button.bottom) / 2.0;
    const double h = Scale(5);
    // The sign turns the arrow. For previous, v is positive, so the outer points lie right of the
    // centre and the tip left of it; for next it is the other way round.
    const double v = kind == CalendarHitPrevious ? h / 2 : -h / 2;
    const std::array<CanvasPointF, 3> points{{{cx + v, cy - h}, {cx - v, cy}, {cx + v, cy + h}}};
    canvas.Polyline(points.data(), 3, CanvasColourOf(CalendarTextColour), Scale(2) * 0.8);
    AddHitRegion({button, kind});
}

void CCalendarViewState::DrawViewSwitch(IDrawingCanvas& canvas, int gx, int gy, int padding)
{
    // Must give the same width as the sum in DrawHeader, which has already placed gx by it. That
    // is why the padding is handed in and not chosen again here.
    int groupWidth = Scale(3) + Scale(3);
    // The loop relies on the mode constants being consecutive from the list to the month.
    for (int mode = CalendarListMode; mode <= CalendarMonthMode; ++mode)
        groupWidth += GetTextWidthInFont(canvas, CanvasFont::SemiBold9, ModeLabel(mode)) + padding;
    FillRoundedRect(canvas, {gx, gy, gx + groupWidth, gy + Scale(30)}, Scale(8), RGB(0xE5, 0xE6, 0xEA));
    const COLORREF accent = GetThemeColours().accent;
    int x = gx + Scale(3);
    for (int mode = CalendarListMode; mode <= CalendarMonthMode; ++mode)
    {
        const CString label = ModeLabel(mode);
        // Measured in the semi-bold font even for segments drawn in the regular one, so the
        // segments keep their places when the mode changes.
        const int width = GetTextWidthInFont(canvas, CanvasFont::SemiBold9, label) + padding;
        const CanvasRect segment{x, gy + Scale(3), x + width, gy + Scale(27)};
        if (mode == m_mode)
        {
            FillRoundedRect(canvas, segment, Scale(6), CalendarWhite);
            DrawRoundedRect(canvas, segment, Scale(6), RGB(0xD6, 0xD8, 0xDE), 1);
            DrawTextLine(canvas, CanvasFont::SemiBold9, accent, label, segment, CanvasTextCentre);
        }
        else
        {
            if (IsHeaderHovered(CalendarHitViewSwitch, mode))
                FillRoundedRect(canvas, segment, Scale(6), RGB(0xDA, 0xDB, 0xE0));
            DrawTextLine(canvas, CanvasFont::Regular9, CalendarTextColour, label, segment, CanvasTextCentre);
        }
        // All segments share one kind; the mode tells them apart, here and in the hover test
        // above.
        AddHitRegion({segment, CalendarHitViewSwitch, mode});
        x += width;
    }
}

void CCalendarViewState::DrawHeader(IDrawingCanvas& canvas, const CanvasRect& rect)
{
    const CalendarThemeColours theme = GetThemeColours();
    FillRoundedRect(canvas, rect, 0, theme.header);
    FillRoundedRect(canvas, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, 0,
                    CalendarSeparatorColour);

    // The list shows no period, so it has neither arrows nor title and uses the room for its own
    // buttons.
    const bool list = m_mode == CalendarListMode;
    const int top = (Scale(48) - Scale(30)) / 2;
    int x = Scale(10);
    if (!list)
    {
        DrawArrow(canvas, x, top, CalendarHitPrevious);
        x += Scale(30) + Scale(2);
        DrawArrow(canvas, x, top, CalendarHitNext);
        x += Scale(30) + Scale(2) + Scale(6);
    }

    // The labels move closer together in a narrow pane. The smaller bound has to be tested first,
    // or widths below 400 would get the padding of 12. Going from 20 to 7 saves 52 units over the
    // four labels.
    int padding = Scale(20);
    if (rect.Width() < Scale(400))
        padding = Scale(7);
    else if (rect.Width() < Scale(470))
        padding = Scale(12);
    int groupWidth = Scale(3) + Scale(3);
    for (int mode = CalendarListMode; mode <= CalendarMonthMode; ++mode)
        groupWidth += GetTextWidthInFont(canvas, CanvasFont::SemiBold9, ModeLabel(mode)) + padding;

    const bool narrow = IsNarrowHeader();
    int gx = 0;
    int gy = 0;
    int limit = 0;
    if (narrow)
    {
        // In the narrow header the switch moves to a second row of 40 units, starting 48 + 5 units
        // down. The first row may then run up to the right reserve.
        gx = Scale(10);
        gy = Scale(48) + (Scale(40) - Scale(30)) / 2;
        limit = rect.right - m_rightReserve - Scale(10) - Scale(12);
    }
    else
    {
        // In the wide header the switch is set from the right, before the reserve, and the buttons
        // must end 10 units to its left.
        gx = rect.right - m_rightReserve - Scale(12) - groupWidth;
        gy = top;
        limit = gx - Scale(10);
    }

    const CString today = LangText(L"Heute", L"Today");
    const int todayWidth = GetTextWidthInFont(canvas, CanvasFont::SemiBold9, today) + Scale(26);
    // When Today does not fit it is left out and x stays, so the next control takes its place.
    if (x + todayWidth <= limit)
    {
        const CanvasRect button{x, top, x + todayWidth, top + Scale(30)};
        FillRoundedRect(canvas, button, Scale(6),
                        IsHeaderHovered(CalendarHitToday) ? RGB(0xF0, 0xF0, 0xF4) : CalendarWhite);
        DrawRoundedRect(canvas, button, Scale(6), RGB(0xD0, 0xD2, 0xD8), 1);
        DrawTextLine(canvas, CanvasFont::SemiBold9, CalendarTextColour, today, button, CanvasTextCentre);
        AddHitRegion({button, CalendarHitToday});
        x += todayWidth + Scale(14);
    }

    if (list)
    {
        const CString compact = LangText(L"Kompakt", L"Compact");
        const bool hidden = !m_hiddenProjects.empty();
        // Tests both buttons together, since they are shown as a pair or not at all. x is captured
        // by reference, so the test must run before either of them is drawn.
        auto fits = [&](const CString& projects)
        {
            return x + MeasureHeaderButton(canvas, projects, true) + Scale(8) +
                       MeasureHeaderButton(canvas, compact, false) <=
                   limit;
        };
        // Three steps as room shrinks: the label with its count, the label without it, and then a
        // single "..." button in place of both. If even that does not fit, neither is drawn.
        CString projects = GetProjectsLabel(true);
        if (!fits(projects))
            projects = GetProjectsLabel(false);
        if (fits(projects))
        {
            // Hidden projects make the button active, so they stay noticeable when the count had
            // to be dropped.
            DrawHeaderButton(canvas, x, projects, CalendarHitProjects, hidden, true);
            DrawHeaderButton(canvas, x, compact, CalendarHitCompact, m_compact, false);
        }
        else if (x + GetTextWidthInFont(canvas, CanvasFont::SemiBold9, L"...") + Scale(26) <= limit)
            DrawHeaderButton(canvas, x, L"...", CalendarHitMore, hidden || m_compact, false);
    }

    DrawViewSwitch(canvas, gx, gy, padding);

    if (list)
        return;
    // What remains between the last control and the limit, or the switch less 14 units. It can be
    // negative; the title is then not drawn.
    const int room = (narrow ? limit : gx - Scale(14)) - x;
    CString title = GetPeriodTitle(false);
    // Only the full title is measured. A short title that is still too wide ends in the ellipsis
    // of DrawTextLine.
    if (GetTextWidthInFont(canvas, CanvasFont::SemiBold13, title) > room)
        title = GetPeriodTitle(true);
    // At 40 units or less hardly more than the ellipsis would be readable, so the title is
    // dropped.
    if (room > Scale(40))
        DrawTextLine(canvas, CanvasFont::SemiBold13, CalendarTextColour, title,
                     {x, rect.top, x + room, (narrow ? Scale(48) : rect.bottom) - 1});
}
