/*
 * Paints one frame of the calendar: background, header, the body of the current mode and last the
 * status strip, so later parts lie over earlier ones. The entry shapes take their background from
 * the entry's state and their stripe from its project. Chips and cards also record the rectangle
 * they filled as a hit region, so the regions describe the latest paint. Hover and selection are
 * recognised by the entry's record pointer.
 */
#include "calendar/CalendarViewState.h"

#include "calendar/CalendarBodies.h"
#include "calendar/CalendarDates.h"
#include "calendar/CalendarDrawing.h"

#include <algorithm>

// The frame of a paint and the three shapes of one entry: the month chip, the card of the
// week, day and full list views, and the project tag.

void CCalendarViewState::DrawCalendar(IDrawingCanvas& canvas)
{
    // The regions and the scroll bar's rectangles are dropped before the size check, so a paint
    // into an empty client area leaves none from the previous frame behind.
    ClearHitRegions();
    m_scrollBar.track = CanvasRect();
    m_scrollBar.thumb = CanvasRect();
    if (m_clientWidth <= 0 || m_clientHeight <= 0)
        return;
    FillRoundedRect(canvas, {0, 0, m_clientWidth, m_clientHeight}, 0, CalendarWhite);
    DrawHeader(canvas, {0, 0, m_clientWidth, GetHeaderHeight()});
    // The body reaches down to the client's bottom edge. The status strip is not subtracted here;
    // when there is a text, it covers the lowest 24 units.
    const CanvasRect body{0, GetHeaderHeight(), m_clientWidth, m_clientHeight};
    switch (m_mode)
    {
    case CalendarListMode:
        DrawCalendarListBody(*this, canvas, body);
        break;
    case CalendarDayMode:
        DrawCalendarDayBody(*this, canvas, body);
        break;
    case CalendarWeekMode:
        DrawCalendarWeekBody(*this, canvas, body);
        break;
    default:
        DrawCalendarMonthBody(*this, canvas, body);
        break;
    }
    DrawStatusStrip(canvas);
}

void CCalendarViewState::DrawStatusStrip(IDrawingCanvas& canvas)
{
    if (m_statusText.IsEmpty())
        return;
    const COLORREF accent = GetThemeColours().accent;
    // Scale is applied to each length on its own. At 96 dots per inch the strip is 24 high and the
    // dot 8, which leaves 8 above and below it.
    const CanvasRect strip{0, m_clientHeight - Scale(24), m_clientWidth, m_clientHeight};
    FillRoundedRect(canvas, strip, 0, BlendColour(CalendarWhite, accent, 10));
    FillRoundedRect(canvas, {strip.left, strip.top, strip.right, strip.top + 1}, 0,
                    BlendColour(CalendarWhite, accent, 35));
    const int dot = Scale(8);
    const int dotTop = strip.top + (strip.Height() - dot) / 2;
    FillEllipse(canvas, {Scale(12), dotTop, Scale(12) + dot, dotTop + dot}, accent);
    DrawTextLine(canvas, CanvasFont::Regular8, accent, m_statusText,
                 {Scale(28), strip.top, strip.right - Scale(12), strip.bottom});
}

bool CCalendarViewState::IsEntryHovered(const CCalendarEntry& entry) const
{
    // The null check keeps entries without a record from all lighting up together when the hovered
    // region has no record either.
    return m_hover.valid && m_hover.kind == CalendarHitEntry && entry.record != nullptr &&
           m_hover.record == entry.record;
}

bool CCalendarViewState::IsEntrySelected(const CCalendarEntry& entry) const
{
    // With nothing selected the member may be null, and an entry without a record must not match
    // it.
    return entry.record != nullptr && entry.record == m_pSelectedRecord;
}

void CCalendarViewState::DrawMonthChip(IDrawingCanvas& canvas, const CanvasRect& rect,
                                       const CCalendarEntry& entry)
{
    CalendarStateColours colours = GetEntryStateColours(entry);
    // An entry without a project has no project colour to show, so its stripe takes the foreground
    // of its state.
    const COLORREF stripe = entry.project.IsEmpty() ? colours.foreground : GetEntryColour(entry);
    const bool selected = IsEntrySelected(entry);
    // Hover and selection share this tint, 11 parts of 50 or 22 percent foreground; only the
    // selection adds the outline below. The tint has to be set before the fill.
    if (selected || IsEntryHovered(entry))
        colours.background = MixColour(colours.background, 39, colours.foreground, 11);
    FillRoundedRect(canvas, rect, Scale(4), colours.background);
    FillRoundedRect(canvas,
                    {rect.left + Scale(3), rect.top + Scale(3), rect.left + Scale(6), rect.bottom - Scale(3)},
                    Scale(2), stripe);
    if (selected)
        DrawRoundedRect(canvas, rect, Scale(4), colours.foreground, 1.5);
    CString text = GetEntryTitle(entry);
    // A negative minuteOfDay marks an entry without a time of day; its chip shows the title alone.
    if (entry.minuteOfDay >= 0)
        text = entry.timeText + L"  " + text;
    DrawTextLine(canvas, CanvasFont::Regular8, DarkenColour(colours.foreground), text,
                 {rect.left + Scale(10), rect.top, rect.right - Scale(4), rect.bottom});
    // The region gets the entry's address besides its record, so the entry must stay where it is
    // for as long as the region is used.
    AddHitRegion({rect, CalendarHitEntry, 0, CalendarDayNumber(entry.date), entry.record, &entry});
}

void CCalendarViewState::DrawEntryCard(IDrawingCanvas& canvas, const CanvasRect& rect,
                                       const CCalendarEntry& entry, bool large)
{
    CalendarStateColours colours = GetEntryStateColours(entry);
    const COLORREF stripe = entry.project.IsEmpty() ? colours.foreground : GetEntryColour(entry);
    const bool selected = IsEntrySelected(entry);
    // The same rule as for the chip with a weaker tint: 4 parts of 25, or 16 percent foreground.
    if (selected || IsEntryHovered(entry))
        colours.background = MixColour(colours.background, 21, colours.foreground, 4);
    const int radius = Scale(large ? 8 : 6);
    const int inset = Scale(large ? 10 : 8);
    FillRoundedRect(canvas, rect, radius, colours.background);
    FillRoundedRect(canvas,
                    {rect.left + Scale(6), rect.top + inset, rect.left + Scale(10), rect.bottom - inset},
                    Scale(2), stripe);
    if (selected)
        DrawRoundedRect(canvas, rect, radius, colours.foreground, 1.5);

    const CString title = GetEntryTitle(entry);
    const CString second = GetEntrySecondText(entry);
    const int textLeft = rect.left + Scale(18);
    if (large)
    {
        DrawTextLine(canvas, CanvasFont::SemiBold9, CalendarTextColour, title,
                     {textLeft, rect.top + Scale(8), rect.right - Scale(12), rect.top + Scale(30)});
        CanvasRect line{textLeft, rect.top + Scale(32), rect.right - Scale(12), rect.top + Scale(52)};
        // The tag is drawn into the full line first; the width it returns, plus a gap of 10 units,
        // then moves the start of the text to the right.
        if (!entry.project.IsEmpty())
            line.left += DrawProjectTag(canvas, line, entry, false) + Scale(10);
        // With a project the tag already names it, so only the detail follows. Without one the
        // whole path text is used.
        const CString extra = SingleLine(entry.project.IsEmpty() ? entry.pathText : entry.detail);
        CString text = second;
        if (!extra.IsEmpty())
            text = second.IsEmpty() ? extra : second + L"   \u00B7   " + extra;
        DrawTextLine(canvas, CanvasFont::Regular8, CalendarSecondaryTextColour, text, line);
    }
    else
    {
        int titleLeft = textLeft;
        // Both conditions are needed: the minute says that the entry has a time, the text is what
        // gets drawn. Otherwise the title starts at the left edge.
        const bool timed = entry.minuteOfDay >= 0 && !entry.timeText.IsEmpty();
        if (timed)
        {
            const int width = GetTextWidthInFont(canvas, CanvasFont::SemiBold8, entry.timeText);
            // The rectangle is 2 units wider than the measured text, which gives the time some
            // room before the ellipsis sets in. The title starts 4 units after that.
            DrawTextLine(canvas, CanvasFont::SemiBold8, colours.foreground, entry.timeText,
                         {textLeft, rect.top + Scale(5), textLeft + width + Scale(2), rect.top + Scale(23)});
            titleLeft = textLeft + width + Scale(6);
        }
        // One part of the line is semi-bold: the time if there is one, otherwise the title.
        DrawTextLine(canvas, timed ? CanvasFont::Regular9 : CanvasFont::SemiBold9, CalendarTextColour, title,
                     {titleLeft, rect.top + Scale(5), rect.right - Scale(8), rect.top + Scale(23)});
        DrawTextLine(canvas, CanvasFont::Regular8, CalendarSecondaryTextColour, second,
                     {textLeft, rect.top + Scale(25), rect.right - Scale(8), rect.top + Scale(43)});
    }
    AddHitRegion({rect, CalendarHitEntry, 0, CalendarDayNumber(entry.date), entry.record, &entry});
}

int CCalendarViewState::DrawProjectTag(IDrawingCanvas& canvas, const CanvasRect& rect,
                                       const CCalendarEntry& entry, bool rightAligned)
{
    if (entry.project.IsEmpty() || rect.Width() <= Scale(24))
        return 0;
    // The sum is the text with 2 units to spare, the gap of 6 and the dot of 8. A text of 50 at 96
    // dots per inch gives 66, cut to the rectangle's width if that is smaller. The text then
    // starts 14 units in, behind dot and gap.
    const int width = std::min(GetTextWidthInFont(canvas, CanvasFont::SemiBold8, entry.project) + Scale(2) +
                                   Scale(6) + Scale(8),
                               rect.Width());
    // Right alignment moves the whole tag; the dot stays to the left of the text.
    const int x = rightAligned ? rect.right - width : rect.left;
    const COLORREF colour = GetEntryColour(entry);
    const int dotTop = (rect.top + rect.bottom) / 2 - Scale(4);
    FillEllipse(canvas, {x, dotTop, x + Scale(8), dotTop + Scale(8)}, colour);
    DrawTextLine(canvas, CanvasFont::SemiBold8, BlendColour(colour, RGB(0, 0, 0), 35), entry.project,
                 {x + Scale(14), rect.top, x + width, rect.bottom});
    // The caller uses this width to place what stands beside the tag; 0 means that nothing was
    // drawn.
    return width;
}
