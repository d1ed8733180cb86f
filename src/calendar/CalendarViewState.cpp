/*
 * Holds the view's state and keeps its dependent parts in step: entries, filter, mode, sizes,
 * scroll position and hit regions. Setting the entry map only stores a pointer; RefreshEntries
 * then derives the project colours and the filtered copy, checks the selection and rearranges the
 * view. Rearranging drops the old hit regions, then redoes the scroll range and repaints if there
 * is a window. Changes caused by the width run under a flag that tells them apart from the user's
 * own choices.
 */
#include "calendar/CalendarViewState.h"

#include "calendar/CalendarBodies.h"
#include "calendar/CalendarDates.h"
#include "calendar/CalendarDrawing.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "look/ColourTheme.h"
#include "model/TreeEntry.h"
#include "model/UpWalkVisitors.h"
#include "platform/AppProfile.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <bitset>
#include <exception>

CalendarThemeColours GetCalendarThemeColours(int theme)
{
    switch (theme)
    {
    case 1:
        return {RGB(0x00, 0x5A, 0x9E), RGB(0xEB, 0xF3, 0xFC)};
    case 2:
        return {RGB(0x10, 0x7C, 0x41), RGB(0xEC, 0xF5, 0xF0)};
    case 3:
        return {RGB(0x9A, 0x5B, 0x13), RGB(0xF6, 0xF1, 0xE8)};
    case 4:
        return {RGB(0x6B, 0x4C, 0x9A), RGB(0xF2, 0xEE, 0xFA)};
    default:
        return {RGB(0x00, 0x67, 0xC0), RGB(0xF3, 0xF3, 0xF3)};
    }
}

CCalendarViewState::CCalendarViewState()
    : m_anchorDate(GetCalendarToday()), m_selectedDate(m_anchorDate), m_contextDate(m_anchorDate)
{
}

CCalendarViewState::~CCalendarViewState() = default;

const CCalendarViewState::EntryMap* CCalendarViewState::GetVisibleEntryMap() const
{
    // The flag is set only when an entry was really filtered out, so a hidden key without entries
    // leaves the model's map in use.
    return m_entriesHidden ? &m_filteredEntries : m_pEntries;
}

const CCalendarViewState::DayEntries* CCalendarViewState::FindDayEntries(int day) const
{
    const EntryMap* pMap = GetVisibleEntryMap();
    if (pMap == nullptr)
        return nullptr;
    const auto found = pMap->find(day);
    if (found == pMap->end() || found->second.empty())
        return nullptr;
    return &found->second;
}

CString CCalendarViewState::GetHolidayName(int day) const
{
    if (m_pHolidays == nullptr)
        return CString();
    const auto found = m_pHolidays->find(day);
    return found == m_pHolidays->end() ? CString() : found->second;
}

void CCalendarViewState::SetViewSize(int width, int height)
{
    m_clientWidth = width;
    m_clientHeight = height;
}

int CCalendarViewState::Scale(int length) const
{
    return ScaleLength(length, m_dpi);
}

bool CCalendarViewState::IsNarrowHeader() const
{
    // A width of 0, before any size is set, counts as wide.
    return m_clientWidth > 0 && m_clientWidth < Scale(470);
}

int CCalendarViewState::GetHeaderHeight() const
{
    return IsNarrowHeader() ? Scale(48) + Scale(40) : Scale(48);
}

int CCalendarViewState::GetBandHeight() const
{
    switch (m_mode)
    {
    case CalendarDayMode:
        return Scale(92);
    case CalendarWeekMode:
        return Scale(72);
    case CalendarMonthMode:
        return Scale(28);
    default:
        return 0;
    }
}

int CCalendarViewState::GetVisibleHeight() const
{
    return std::max(0, m_clientHeight - GetHeaderHeight() - GetBandHeight());
}

COleDateTime CCalendarViewState::GetWeekStart() const
{
    // The weekday index is the number of days to go back: index 3 leads three days back to the
    // Monday.
    return AddDays(m_anchorDate, -GetWeekdayIndex(m_anchorDate));
}

int CCalendarViewState::GetLargestWeekDayCount() const
{
    const COleDateTime monday = GetWeekStart();
    size_t largest = 0;
    for (int i = 0; i < 7; ++i)
        if (const DayEntries* pDay = FindDayEntries(CalendarDayNumber(AddDays(monday, i))))
            largest = std::max(largest, pDay->size());
    return static_cast<int>(largest);
}

int CCalendarViewState::GetContentHeight() const
{
    switch (m_mode)
    {
    case CalendarListMode:
        return GetCalendarListContentHeight(*this);
    case CalendarDayMode:
    {
        const DayEntries* pDay = FindDayEntries(CalendarDayNumber(m_anchorDate));
        // At 96 dpi five entries give 16 + 5 * 68 = 356; a day without a list counts as none.
        return Scale(16) + Scale(68) * (pDay ? static_cast<int>(pDay->size()) : 0);
    }
    case CalendarWeekMode:
        // The fullest day sets the height: four entries give 16 + 4 * 56 = 240 at 96 dpi.
        return Scale(16) + (Scale(50) + Scale(6)) * GetLargestWeekDayCount();
    default:
        return 0;
    }
}

// Needs mode, sizes and entries to be up to date. A shrinking range pulls the position back: with
// content 700 and 400 visible, position 500 becomes 300.
void CCalendarViewState::UpdateScrollRange()
{
    m_maxScrollPosition = m_mode == CalendarMonthMode ? 0 : std::max(0, GetContentHeight() - GetVisibleHeight());
    m_scrollPosition = std::clamp(m_scrollPosition, 0, m_maxScrollPosition);
}

bool CCalendarViewState::SetScrollPosition(int position)
{
    const int clamped = std::clamp(position, 0, std::max(0, m_maxScrollPosition));
    if (clamped == m_scrollPosition)
        return false;
    m_scrollPosition = clamped;
    return true;
}

bool CCalendarViewState::ScrollByWheel(int wheelDelta)
{
    if (m_maxScrollPosition <= 0)
        return false;
    // A delta of 120 moves 144 at 96 dpi, and a positive delta lowers the position. Multiplying
    // before dividing keeps small deltas alive: 30 still moves 36.
    if (SetScrollPosition(m_scrollPosition - wheelDelta * Scale(48) * 3 / 120))
        Repaint();
    // Also true at either end of the range, where nothing moved.
    return true;
}

// Hit regions and hover describe the last arrangement and can point at records or entries that no
// longer exist.
void CCalendarViewState::ForgetShownState()
{
    ClearHitRegions();
    ClearHover();
}

void CCalendarViewState::ScrollListToTodayInList()
{
    if (m_mode == CalendarListMode)
        ScrollCalendarListToToday(*this);
}

bool CCalendarViewState::ShowRearrangedContent()
{
    ForgetShownState();
    if (!HasWindow())
        return false;
    // The range comes before the scrolling, since SetScrollPosition clamps to the maximum computed
    // here.
    UpdateScrollRange();
    ScrollListToTodayInList();
    Repaint();
    return true;
}

void CCalendarViewState::SetViewMode(int mode, bool notify)
{
    if (mode == m_mode)
        return;
    // A mode chosen by the user cancels the return to the saved one; AdaptToWidth sets the flag so
    // that its own change does not.
    if (!m_insideAutomaticChange)
        m_restorePending = false;
    // In month mode the anchor can differ from the selected day, so the new mode opens on the day
    // selected.
    m_anchorDate = m_selectedDate;
    m_mode = mode;
    m_scrollPosition = 0;
    if (ShowRearrangedContent() && notify)
        NotifyViewChanged(mode);
}

// Negative n goes back. The list has no period and returns before anything is changed.
void CCalendarViewState::MovePeriod(int n)
{
    COleDateTime moved;
    switch (m_mode)
    {
    case CalendarDayMode:
        moved = AddDays(m_anchorDate, n);
        break;
    case CalendarWeekMode:
        moved = AddDays(m_anchorDate, 7 * n);
        break;
    case CalendarMonthMode:
        moved = AddMonthsToDate(m_anchorDate, n);
        break;
    default:
        return;
    }
    m_scrollPosition = 0;
    m_anchorDate = m_selectedDate = moved;
    UpdateScrollRange();
    Repaint();
}

void CCalendarViewState::GoToToday()
{
    m_anchorDate = m_selectedDate = GetCalendarToday();
    m_scrollPosition = 0;
    if (!HasWindow())
        return;
    UpdateScrollRange();
    Repaint();
}

void CCalendarViewState::SelectDate(const COleDateTime& date)
{
    m_selectedDate = DateOnly(date);
    // Within the month shown the anchor stays: with it on 1 May, picking 20 May moves only the
    // selection. In another month or mode it follows.
    if (m_mode != CalendarMonthMode || m_anchorDate.GetYear() != m_selectedDate.GetYear() ||
        m_anchorDate.GetMonth() != m_selectedDate.GetMonth())
        m_anchorDate = m_selectedDate;
}

void CCalendarViewState::SelectEntry(const CCalendarEntry* pEntry)
{
    if (pEntry == nullptr)
    {
        // Only the record is cleared; the selected date stays.
        m_pSelectedRecord = nullptr;
        return;
    }
    m_pSelectedRecord = pEntry->record;
    SelectDate(pEntry->date);
    if (!IsValidPtr(m_pSelectedRecord))
        return;
    // Showing the document is a courtesy of the click; the selection stands without it.
    try
    {
        CDok visitor;
        m_pSelectedRecord->AcceptToTop(&visitor);
    }
    catch (CException* pException)
    {
        // An MFC exception is caught as a pointer and has to be released through Delete.
        pException->Delete();
    }
    catch (const std::exception&)
    {
    }
}

void CCalendarViewState::SetCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    // Only the user's choice is stored; the switch to compact in a narrow view leaves the profile
    // as it was.
    if (!m_insideAutomaticChange)
    {
        m_restorePending = false;
        WriteProfileInt(CalendarProfileSection, L"ListeKompakt", compact ? 1 : 0);
    }
    ShowRearrangedContent();
}

void CCalendarViewState::AdaptToWidth(int width)
{
    if (width <= 0)
        return;
    // Two thresholds keep the view from flipping back and forth at one width: at 96 dpi it turns
    // small at 479, stays so up to 520 and turns wide at 521.
    const bool small = m_smallWidth ? width <= Scale(520) : width < Scale(480);
    if (small == m_smallWidth)
        return;
    m_smallWidth = small;
    if (small)
    {
        // Mode and compact flag are saved before either is changed, as they are what the wide view
        // gets back.
        m_savedMode = m_mode;
        m_savedCompact = m_compact;
        m_restorePending = true;
        // Must be set before SetCompact, which would otherwise cancel the pending return and write
        // the profile.
        m_insideAutomaticChange = true;
        SetCompact(true);
        if (m_mode != CalendarListMode)
        {
            m_mode = CalendarListMode;
            m_anchorDate = m_selectedDate;
            m_scrollPosition = 0;
            ForgetShownState();
            if (HasWindow())
            {
                UpdateScrollRange();
                ScrollListToTodayInList();
            }
            Repaint();
        }
        m_insideAutomaticChange = false;
        return;
    }
    // The mark is gone if the user chose a mode or density while the view was small; that choice
    // then stays.
    if (!m_restorePending)
        return;
    m_restorePending = false;
    m_insideAutomaticChange = true;
    // No notification, because the user did not choose this mode.
    SetViewMode(m_savedMode, false);
    if (m_savedCompact != m_compact)
    {
        m_compact = m_savedCompact;
        ForgetShownState();
        if (HasWindow())
        {
            if (m_mode != CalendarMonthMode)
                UpdateScrollRange();
            ScrollListToTodayInList();
        }
        Repaint();
    }
    m_insideAutomaticChange = false;
}

// Derives the project colours and the filtered map from the entries and the hidden keys; it has to
// run again whenever either changes.
void CCalendarViewState::RebuildProjectState()
{
    m_projectColours.clear();
    if (m_pEntries != nullptr)
    {
        // Collecting the keys first hands out colours in key order, whatever order the entries
        // come in.
        CalendarKeySet keys;
        for (const auto& [day, entries] : *m_pEntries)
            for (const CCalendarEntry& entry : entries)
                if (!entry.project.IsEmpty())
                    keys.insert(ProjectKey(entry));
        // The first fourteen keys get fourteen different colours; later ones repeat.
        std::bitset<14> used;
        int placed = 0;
        for (const CString& key : keys)
        {
            size_t index = static_cast<size_t>(ProjectColourIndex(key));
            // A taken index moves on to the next free one, from 13 round to 0. The limit is needed
            // for the loop to end: once fourteen are placed, no index is free.
            if (placed < 14)
                while (used.test(index))
                    index = (index + 1) % 14;
            used.set(index);
            m_projectColours[key] = CalendarEntryColours[index];
            ++placed;
        }
    }
    // Ends the life of the filtered copies, so pointers obtained from FindDayEntries must not be
    // used beyond this.
    m_filteredEntries.clear();
    m_entriesHidden = false;
    if (m_pEntries == nullptr || m_hiddenProjects.empty())
        return;
    for (const auto& [day, entries] : *m_pEntries)
        for (const CCalendarEntry& entry : entries)
        {
            // A day whose entries are all hidden gets no key in the filtered map.
            if (m_hiddenProjects.count(ProjectKey(entry)) != 0)
                m_entriesHidden = true;
            else
                m_filteredEntries[day].push_back(entry);
        }
}

COLORREF CCalendarViewState::GetEntryColour(const CCalendarEntry& entry) const
{
    const auto found = m_projectColours.find(ProjectKey(entry));
    // A key without an assigned colour falls back to the entry's own.
    return found == m_projectColours.end() ? entry.colour : found->second;
}

void CCalendarViewState::RefreshEntries()
{
    // The rebuild comes first because the check below searches the visible map: a selected record
    // that is now filtered out loses its selection. Records are only compared there, not
    // dereferenced.
    RebuildProjectState();
    if (m_pSelectedRecord != nullptr)
    {
        bool shown = false;
        if (const EntryMap* pMap = GetVisibleEntryMap())
            for (const auto& [day, entries] : *pMap)
                for (const CCalendarEntry& entry : entries)
                    shown = shown || entry.record == m_pSelectedRecord;
        if (!shown)
            m_pSelectedRecord = nullptr;
    }
    ShowRearrangedContent();
}

// Null stands for all records: selection and hovered record are cleared whatever they are. The hit
// regions go as a whole, since several may hold the same record.
void CCalendarViewState::ForgetRecord(CTreeEntry* pRecord)
{
    if (pRecord == nullptr || m_pSelectedRecord == pRecord)
        m_pSelectedRecord = nullptr;
    if (pRecord == nullptr || m_hover.record == pRecord)
        m_hover.record = nullptr;
    ClearHitRegions();
    Repaint();
}

bool CCalendarViewState::SetStatusText(const CString& text)
{
    if (text == m_statusText)
        return false;
    m_statusText = text;
    return true;
}

CalendarThemeColours CCalendarViewState::GetThemeColours() const
{
    return GetCalendarThemeColours(ColourTheme());
}

bool CCalendarViewState::IsHeaderHovered(int kind, int index) const
{
    // The index separates the segments of the view switch, which share one kind.
    return m_hover.valid && m_hover.kind == kind && m_hover.index == index && m_hover.day == 0 &&
           m_hover.record == nullptr;
}
