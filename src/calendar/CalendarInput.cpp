/*
 * Turns mouse, key and menu events into steps on the view state. HitTestRegions resolves a point
 * to a recorded region, the tables pick an action from the region's kind and the view mode, and
 * RunClick carries it out; keys take the same route through KeyAnswerOf. A thumb drag spans
 * several calls that share the view's scroll bar: the button press stores the start, the moves
 * scroll from it and the release ends it. The context menu also works in two steps, since
 * PrepareContextMenu stores the date that OnOpenDayView reads later.
 */
#include "calendar/CalendarInput.h"

#include "calendar/CalendarBodies.h"
#include "calendar/CalendarDates.h"
#include "calendar/CalendarRecordMarking.h"
#include "calendar/CalendarScrollBar.h"
#include "calendar/CalendarToolTipTexts.h"
#include "foundation/text/program/LiveObjectRegistry.h"

namespace
{
// The pointer leads into the view's own vector and holds only until that vector changes. Handlers
// that go on to click or select therefore copy the region first.
const CalendarHitRegion* RegionAt(const CCalendarViewState& view, int x, int y)
{
    const int index = HitTestRegions(view, x, y);
    return index < 0 ? nullptr : &view.GetHitRegions()[static_cast<size_t>(index)];
}

// A null record is not a dead one: an entry that never had a record can still be selected.
bool HasDeadRecord(const CalendarHitRegion& region)
{
    return region.record != nullptr && !IsValidPtr(region.record);
}

// An entry whose record is gone selects only its day.
void SelectEntryOf(CCalendarViewState& view, const CalendarHitRegion& region)
{
    if (HasDeadRecord(region))
    {
        // The entry of the region is not handed on here; the day number stored beside it is enough
        // to select the day.
        view.SelectEntry(nullptr);
        view.SelectDate(COleDateTime(static_cast<DATE>(region.day)));
    }
    else
        view.SelectEntry(region.entry);
}

// A day number is the whole part of an OLE date, so the cast gives midnight of that day: 0 is 30
// December 1899 and 2 is 1 January 1900.
COleDateTime DateOfDay(int day)
{
    return COleDateTime(static_cast<DATE>(day));
}

// The signed amount is in pixels. Unlike the thumb drag, this repaints without asking whether the
// position changed.
void ScrollBy(CCalendarViewState& view, int amount)
{
    view.SetScrollPosition(view.GetScrollPosition() + amount);
    view.UpdateScrollRange();
    view.Repaint();
}

// Runs one action of the tables. The menu and date field actions leave the view alone and only
// fill the answer; the others change the view and return the default answer, which counts as
// handled.
CalendarInputAnswer RunClick(CCalendarViewState& view, const CalendarHitRegion& region,
                             CalendarClickAction action)
{
    CalendarInputAnswer answer;
    switch (action)
    {
    case CalendarClickAction::MovePeriodBack:
        view.MovePeriod(-1);
        break;
    case CalendarClickAction::MovePeriodForward:
        view.MovePeriod(1);
        break;
    case CalendarClickAction::GoToToday:
        view.GoToToday();
        break;
    case CalendarClickAction::ScrollListToToday:
        ScrollCalendarListToToday(view);
        break;
    case CalendarClickAction::SetModeOfSegment:
        // The index of the hit segment is passed on as the view mode itself, so the segments must
        // be numbered like the modes.
        view.SetViewMode(region.index, true);
        break;
    case CalendarClickAction::SelectEntry:
        if (region.entry != nullptr)
            SelectEntryOf(view, region);
        view.Repaint();
        break;
    case CalendarClickAction::SelectDay:
        // The selected entry has to go, because the list draws its bar at the selected day only
        // while no record is selected.
        view.SelectEntry(nullptr);
        view.SelectDate(DateOfDay(region.day));
        view.Repaint();
        break;
    case CalendarClickAction::OpenDay:
        view.SelectDate(DateOfDay(region.day));
        view.SelectEntry(nullptr);
        view.SetViewMode(CalendarDayMode, true);
        view.Repaint();
        break;
    case CalendarClickAction::ShowProjectMenu:
    case CalendarClickAction::ShowProjectMenuWithCompact:
        answer.projectMenu = action == CalendarClickAction::ShowProjectMenu
                                 ? CalendarInputAnswer::ProjectMenu::Projects
                                 : CalendarInputAnswer::ProjectMenu::ProjectsWithCompact;
        answer.menuAt = {region.rect.left, region.rect.bottom};
        break;
    case CalendarClickAction::ToggleCompact:
        view.SetCompact(!view.IsCompact());
        break;
    case CalendarClickAction::SelectAndMarkEntry:
        if (region.entry != nullptr)
            SelectEntryOf(view, region);
        // HasDeadRecord is false for null as well, so null needs a test of its own before the
        // record is marked.
        if (region.record != nullptr && !HasDeadRecord(region))
            MarkRecordInProjectTree(region.record);
        view.Repaint();
        break;
    case CalendarClickAction::UseDate:
        // Nothing is selected or repainted; the day only travels back to the caller.
        answer.useDate = true;
        answer.date = DateOfDay(region.day);
        break;
    case CalendarClickAction::None:
        break;
    }
    return answer;
}

bool SameHover(const CalendarHover& a, const CalendarHover& b)
{
    // Once either hover is invalid, the other fields do not count: two invalid ones are equal, a
    // valid and an invalid one differ.
    if (!a.valid || !b.valid)
        return a.valid == b.valid;
    return a.kind == b.kind && a.day == b.day && a.index == b.index && a.record == b.record;
}
} // namespace

// Searches from back to front because later regions lie above earlier ones. A list row records its
// whole day first and its number box afterwards, so a point in the box finds the number and not
// the day.
int HitTestRegions(const CCalendarViewState& view, int x, int y)
{
    const std::vector<CalendarHitRegion>& regions = view.GetHitRegions();
    const bool belowHeader = y >= view.GetHeaderHeight();
    // The index is signed so that the loop can end below 0; an empty list gives -1 at once.
    for (int i = static_cast<int>(regions.size()) - 1; i >= 0; --i)
    {
        const CalendarHitRegion& region = regions[static_cast<size_t>(i)];
        if (!RectContains(region.rect, x, y))
            continue;
        // The range test relies on the body kinds having consecutive values. A list row cut off at
        // the top still records its full rectangle, which may reach over the header; such a region
        // is passed over and the search goes on to those beneath it.
        const bool bodyKind = region.kind >= CalendarHitEntry && region.kind <= CalendarHitMoreEntries;
        if (bodyKind && !belowHeader)
            continue;
        return i;
    }
    return -1;
}

// While the thumb is dragged, a move only scrolls and the hover stays as it is. Otherwise the move
// works out a new hover and repaints only if it differs from the stored one.
CalendarInputAnswer OnCalendarMouseMove(CCalendarViewState& view, int x, int y)
{
    CalendarInputAnswer answer;
    CalendarScrollBar& bar = view.GetScrollBar();
    bar.mouseTracking = true;
    if (bar.thumbDrag)
    {
        const int maximum = view.GetMaxScrollPosition();
        // The thumb has no way to travel or the content nothing to scroll. The move still ends
        // here, so it cannot change the hover during a drag.
        if (bar.track.Height() - bar.thumb.Height() <= 0 || maximum <= 0)
            return answer;
        // The distance is taken from the press and not from the previous move, so rounding does
        // not add up over a long drag.
        if (view.SetScrollPosition(
                ThumbDragPosition(bar, bar.dragStartPosition, y - bar.dragStartY, maximum)))
            view.Repaint();
        return answer;
    }
    CalendarHover hover;
    if (const CalendarHitRegion* pRegion = RegionAt(view, x, y))
    {
        // Only this kind keeps its day, which tells apart regions of different days whose index
        // and record agree. The other kinds store 0, and the compact list tests for that 0 when it
        // looks for the hovered entry. Days and day numbers leave the hover invalid.
        if (pRegion->kind == CalendarHitMoreEntries)
            hover = {true, pRegion->kind, pRegion->day, pRegion->index, pRegion->record};
        else if (pRegion->kind != CalendarHitDay && pRegion->kind != CalendarHitDayNumber)
            hover = {true, pRegion->kind, 0, pRegion->index, pRegion->record};
    }
    if (SameHover(hover, view.GetHover()))
        return answer;
    view.SetHover(hover);
    view.Repaint();
    return answer;
}

// A running thumb drag is not touched; OnCalendarLeftButtonUp ends it.
void OnCalendarMouseLeave(CCalendarViewState& view)
{
    view.GetScrollBar().mouseTracking = false;
    if (!view.GetHover().valid)
        return;
    view.ClearHover();
    view.Repaint();
}

CalendarInputAnswer OnCalendarLeftButtonDown(CCalendarViewState& view, int x, int y)
{
    CalendarScrollBar& bar = view.GetScrollBar();
    // The scroll bar is tested before the regions, since list rows span the full body width and so
    // lie under the track too.
    if (view.GetMaxScrollPosition() >= 1 && RectContains(bar.track, x, y))
    {
        CalendarInputAnswer answer;
        if (RectContains(bar.thumb, x, y))
        {
            // These values stay fixed for the whole drag and every later move is measured from
            // them. The mouse is captured only here; a press on the track beside the thumb scrolls
            // once and starts no drag.
            bar.thumbDrag = true;
            bar.dragStartY = y;
            bar.dragStartPosition = view.GetScrollPosition();
            answer.captureMouse = true;
        }
        else
        {
            view.SetScrollPosition(
                TrackPagePosition(bar, y, view.GetScrollPosition(), view.GetVisibleHeight(), view.GetDpi()));
            view.UpdateScrollRange();
        }
        view.Repaint();
        return answer;
    }
    const CalendarHitRegion* pRegion = RegionAt(view, x, y);
    // The empty answer has handled set, so a press on a bare spot does not go on to the default
    // handling.
    if (pRegion == nullptr)
        return {};
    // A copy, because RunClick changes the view while it still reads the region.
    const CalendarHitRegion region = *pRegion;
    return RunClick(view, region, ClickActionOf(region.kind, view.GetViewMode()));
}

CalendarInputAnswer OnCalendarLeftButtonUp(CCalendarViewState& view)
{
    CalendarInputAnswer answer;
    CalendarScrollBar& bar = view.GetScrollBar();
    // Without a drag there is no capture to give back, so releaseMouse stays false.
    if (!bar.thumbDrag)
        return answer;
    bar.thumbDrag = false;
    answer.releaseMouse = true;
    view.Repaint();
    return answer;
}

CalendarInputAnswer OnCalendarDoubleClick(CCalendarViewState& view, int x, int y)
{
    const CalendarHitRegion* pRegion = RegionAt(view, x, y);
    if (pRegion == nullptr)
        return OnCalendarLeftButtonDown(view, x, y);
    const CalendarHitRegion region = *pRegion;
    const CalendarClickAction action = DoubleClickActionOf(region.kind, view.GetViewMode());
    // Only the two actions of the double click itself run here. The rest goes through the press
    // handler, so a quick second click on the next-period button moves one more period.
    if (action != CalendarClickAction::SelectAndMarkEntry && action != CalendarClickAction::UseDate)
        return OnCalendarLeftButtonDown(view, x, y);
    return RunClick(view, region, action);
}

// Selects what lies under the pointer without opening or marking it. Regions of other kinds, and
// entry regions without an entry, leave the selection as it was.
void OnCalendarRightButtonDown(CCalendarViewState& view, int x, int y)
{
    const CalendarHitRegion* pRegion = RegionAt(view, x, y);
    if (pRegion == nullptr)
        return;
    const CalendarHitRegion region = *pRegion;
    if (region.kind == CalendarHitEntry && region.entry != nullptr)
    {
        SelectEntryOf(view, region);
        view.Repaint();
    }
    else if (region.kind == CalendarHitDay || region.kind == CalendarHitDayNumber)
    {
        view.SelectEntry(nullptr);
        view.SelectDate(DateOfDay(region.day));
        view.Repaint();
    }
}

CalendarInputAnswer OnCalendarKeyDown(CCalendarViewState& view, CalendarKey key)
{
    CalendarInputAnswer answer;
    // The table sees only plain values taken from the view. The unit of the returned amount
    // follows from the action: periods, pixels or days.
    const CalendarKeyAnswer keyAnswer = KeyAnswerOf(
        key, view.GetViewMode(), view.GetSelectedRecord() != nullptr, view.GetVisibleHeight(), view.GetDpi());
    switch (keyAnswer.action)
    {
    case CalendarKeyAction::Default:
        answer.handled = false;
        break;
    case CalendarKeyAction::Nothing:
        break;
    case CalendarKeyAction::MarkSelectedRecord:
        // KeyAnswerOf returns this action only when a record is selected, so the pointer is not
        // null here.
        MarkRecordInProjectTree(view.GetSelectedRecord());
        break;
    case CalendarKeyAction::OpenDay:
        view.SetViewMode(CalendarDayMode, true);
        break;
    case CalendarKeyAction::MovePeriod:
        view.MovePeriod(keyAnswer.amount);
        break;
    case CalendarKeyAction::Scroll:
        ScrollBy(view, keyAnswer.amount);
        break;
    case CalendarKeyAction::GoToToday:
        view.GoToToday();
        break;
    case CalendarKeyAction::ScrollListToToday:
        ScrollCalendarListToToday(view);
        break;
    case CalendarKeyAction::MoveSelection:
        MoveSelection(view, keyAnswer.amount);
        break;
    }
    return answer;
}

// The scroll position goes back to 0 with each step, even if the new day lies in the same period.
void MoveSelection(CCalendarViewState& view, int days)
{
    view.SelectEntry(nullptr);
    view.SelectDate(AddDays(view.GetSelectedDate(), days));
    view.SetScrollPosition(0);
    view.UpdateScrollRange();
    view.Repaint();
}

CalendarContextMenuRequest PrepareContextMenu(CCalendarViewState& view, int x, int y)
{
    CalendarContextMenuRequest request;
    const CalendarHitRegion* pRegion = RegionAt(view, x, y);
    if (pRegion == nullptr)
        return request;
    if (pRegion->kind == CalendarHitEntry)
    {
        // Must come before the entry is read below. Without a living record the request keeps
        // Kind::None.
        if (pRegion->record == nullptr || HasDeadRecord(*pRegion))
            return request;
        request.kind = CalendarContextMenuRequest::Kind::Entry;
        if (pRegion->entry != nullptr && !pRegion->entry->project.IsEmpty())
        {
            request.project = pRegion->entry->project;
            view.SetContextProjectKey(ProjectKey(*pRegion->entry));
        }
    }
    else if (pRegion->kind == CalendarHitDay || pRegion->kind == CalendarHitDayNumber)
    {
        // Kept apart from the selected date, so preparing the menu does not move the selection.
        view.SetContextDate(DateOfDay(pRegion->day));
        request.kind = CalendarContextMenuRequest::Kind::Day;
    }
    return request;
}

void OnGoToRecord(CCalendarViewState& view)
{
    if (view.GetSelectedRecord() != nullptr)
        MarkRecordInProjectTree(view.GetSelectedRecord());
}

// Needs the context date that PrepareContextMenu stored for a day region.
void OnOpenDayView(CCalendarViewState& view)
{
    view.SelectDate(view.GetContextDate());
    view.SelectEntry(nullptr);
    view.SetViewMode(CalendarDayMode, true);
}

// Only the topmost region counts: if it has no tooltip the answer is -1, even when a region
// beneath it would have one.
int ToolTipRegionAt(const CCalendarViewState& view, int x, int y)
{
    const int index = HitTestRegions(view, x, y);
    if (index < 0)
        return -1;
    const CalendarHitRegion& region = view.GetHitRegions()[static_cast<size_t>(index)];
    return RegionHasToolTip(region.kind, !view.GetHolidayName(region.day).IsEmpty()) ? index : -1;
}

CString GetToolTipText(const CCalendarViewState& view, int regionIndex)
{
    const std::vector<CalendarHitRegion>& regions = view.GetHitRegions();
    // The index was found by an earlier call and the hit list may have been rebuilt since, so its
    // range is tested again.
    if (regionIndex < 0 || regionIndex >= static_cast<int>(regions.size()))
        return CString();
    const CalendarHitRegion& region = regions[static_cast<size_t>(regionIndex)];
    switch (region.kind)
    {
    case CalendarHitEntry:
        if (region.entry == nullptr || HasDeadRecord(region))
            return CString();
        return EntryToolTipText(*region.entry);
    case CalendarHitDay:
    case CalendarHitDayNumber:
        return view.GetHolidayName(region.day);
    default:
        return HeaderButtonToolTipText(region.kind);
    }
}
