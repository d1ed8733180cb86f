/*
 * Collects dated entries in maps keyed by day number and turns them into what the view draws.
 * ResetEntries comes first, because it empties the maps and sets the shared window that
 * AddCalendarEntry filters against; CompleteEntries then builds the drawable entries from the raw
 * ones. Notices of deleted records and closed documents later prune the completed entries through
 * one helper, while the raw map stays as it is until the next reset.
 */
#include "calendar/CalendarModel.h"

#include "calendar/CalendarWalks.h"
#include "foundation/text/html/IdentifierTexts.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ClockDate.h"
#include "model/ObserverRegistries.h"
#include "model/TreeEntry.h"
#include "platform/OleDateTimeSpan.h"

#include <algorithm>
#include <cmath>

const std::array<COLORREF, 14> CalendarEntryColours = {
    RGB(0x00, 0x67, 0xC0), RGB(0x10, 0x7C, 0x41), RGB(0xC2, 0x6E, 0x00), RGB(0x6F, 0x4C, 0xAA),
    RGB(0xCC, 0x32, 0x82), RGB(0x00, 0x96, 0xA0), RGB(0x96, 0x62, 0x3C), RGB(0xA0, 0x82, 0x00),
    RGB(0x5A, 0x6E, 0x82), RGB(0x6E, 0xA0, 0x1E), RGB(0x82, 0x3C, 0x64), RGB(0x1E, 0x8C, 0xC8),
    RGB(0xB4, 0x50, 0x1E), RGB(0x3C, 0x3C, 0x96)};

namespace
{
// Walks up the parent chain from pEntry, which itself counts as a match; a null pEntry gives
// false.
bool IsAtOrBelow(CTreeEntry* pEntry, const CTreeEntry* pAncestor)
{
    for (CTreeEntry* p = pEntry; p != nullptr; p = p->GetParent())
        if (p == pAncestor)
            return true;
    return false;
}
} // namespace

CTerminkalenderKonfiguration& GetTerminkalenderKonfiguration()
{
    static CTerminkalenderKonfiguration configuration;
    // The initialiser of this static runs once, on the first call, so later calls do not overwrite
    // a window that ResetEntries has set.
    static const bool started = []
    {
        const COleDateTime now = CurrentClockDate();
        configuration.windowStart = now - COleDateTimeSpan(120, 0, 0, 0);
        configuration.windowEnd = now + COleDateTimeSpan(240, 0, 0, 0);
        return true;
    }();
    static_cast<void>(started);
    return configuration;
}

int CalendarDayNumber(const COleDateTime& date)
{
    // The fraction holds the time of day, so 45000.75 gives 45000 and the moments of one day share
    // a key.
    return static_cast<int>(std::trunc(date.m_dt));
}

CCalendarModel::CCalendarModel()
{
    // Both callbacks capture this, which is also the key the destructor unsubscribes with; without
    // that step they would run on a destroyed model.
    SubscribeEntryDeleted([this](CTreeEntry* pEntry, CObject* pObject) { RemoveEntriesOfRecord(pEntry, pObject); },
                          this);
    SubscribeDocumentClosed([this](CTreeDocument* pDocument) { RemoveEntriesOfDocument(pDocument); }, this);
}

CCalendarModel::~CCalendarModel()
{
    UnsubscribeEntryDeleted(this);
    UnsubscribeDocumentClosed(PtrKeyStr(this));
}

void CCalendarModel::ResetEntries()
{
    m_Raw.clear();
    m_Entries.clear();
    m_Holidays.clear();
    // Taken by reference so that the new range reaches the shared configuration; with the defaults
    // it spans 500 days back and 240 ahead.
    CTerminkalenderKonfiguration& window = GetTerminkalenderKonfiguration();
    const COleDateTime now = CurrentClockDate();
    window.windowStart = now - COleDateTimeSpan(window.daysBack, 0, 0, 0);
    window.windowEnd = now + COleDateTimeSpan(window.daysAhead, 0, 0, 0);
    const int year = now.GetYear();
    AddHolidays(year - 1);
    AddHolidays(year);
    AddHolidays(year + 1);
    Refresh();
}

void CCalendarModel::AddCalendarEntry(const COleDateTime& date, const CString& time, const CString& text,
                                      CTreeEntry* pRecord, int kind)
{
    if (date.GetStatus() != COleDateTime::valid)
        return;
    const CTerminkalenderKonfiguration& window = GetTerminkalenderKonfiguration();
    if (date < window.windowStart || date > window.windowEnd)
        return;
    m_Raw[CalendarDayNumber(date)].push_back({date, time, text, pRecord, kind});
}

void CCalendarModel::CompleteEntries()
{
    for (const auto& [day, raws] : m_Raw)
    {
        // Entries are appended and m_Raw is kept, so a second run without a reset would double
        // each day's list.
        std::vector<CCalendarEntry>& entries = m_Entries[day];
        for (const CCalendarRawEntry& raw : raws)
        {
            CCalendarEntry entry;
            entry.date = raw.date;
            entry.timeText = raw.timeText;
            entry.text = raw.text;
            entry.record = raw.record;
            entry.kind = raw.kind;
            // A record may have gone since its date was added, so only a live one is asked for its
            // name, path and overdue field; otherwise these keep their defaults.
            const bool live = raw.record != nullptr && IsValidPtr(raw.record);
            if (live)
            {
                entry.displayName = raw.record->GetDisplayName();
                CPfadstring path;
                raw.record->AcceptToTop(&path);
                entry.pathText = path.GetText();
            }
            // Reads pathText, so it must follow the path walk above.
            entry.DeriveProjectParts();
            entry.minuteOfDay = MinuteOfDay(entry.timeText);
            if (live)
                entry.overdue = raw.record->GetFieldText(L"überfällig") == L"Ja" || IsOverdueText(entry.text);
            entries.push_back(std::move(entry));
        }
    }
    // An untimed entry has -1 and so comes before one at 09:30 with 570; equal minutes keep their
    // order of arrival.
    for (auto& [day, entries] : m_Entries)
        std::stable_sort(entries.begin(), entries.end(), [](const CCalendarEntry& a, const CCalendarEntry& b)
                         { return a.minuteOfDay < b.minuteOfDay; });
    Refresh();
}

void CCalendarModel::AddHoliday(const COleDateTime& date, const CString& name)
{
    if (date.GetStatus() != COleDateTime::valid)
        return;
    CString& text = m_Holidays[CalendarDayNumber(date)];
    if (text.IsEmpty())
        text = name;
    else if (text.Find(name) < 0)
        text += L", " + name;
}

template <class TTest> void CCalendarModel::RemoveEntriesWhere(TTest test)
{
    for (auto& [day, entries] : m_Entries)
        entries.erase(std::remove_if(entries.begin(), entries.end(), test), entries.end());
}

void CCalendarModel::RemoveEntriesOfRecord(CTreeEntry* pDeleted, CObject* /*pUnused*/)
{
    // Without this return a null pointer would match the entries that have no record and drop
    // them.
    if (pDeleted == nullptr)
        return;
    // Records below the deleted one go with it without a notice of their own.
    RemoveEntriesWhere([pDeleted](const CCalendarEntry& entry)
                       { return entry.record == pDeleted || (IsValidPtr(entry.record) && IsAtOrBelow(entry.record, pDeleted)); });
    if (m_Forget)
        m_Forget(pDeleted);
}

void CCalendarModel::RemoveEntriesOfDocument(CTreeDocument* pDocument)
{
    RemoveEntriesWhere(
        [pDocument](const CCalendarEntry& entry)
        {
            // The validity test must come before GetRootDocument, which is called through the
            // pointer; entries without a record stay.
            return entry.record != nullptr &&
                   (!IsValidPtr(entry.record) || FindTreeDocument(entry.record) == pDocument ||
                    entry.record->GetRootDocument() == pDocument);
        });
    if (m_Forget)
        m_Forget(nullptr);
}

void CCalendarModel::Refresh()
{
    if (m_Refresh)
        m_Refresh();
}
