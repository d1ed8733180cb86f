#pragma once
// The calendar's model: every dated thing of the active project in per-day lists. A
// rebuild empties the lists, puts the public holidays of three years in, lets the
// documents and follow-ups hand their dates over (AddCalendarEntry) and then completes
// each date into the entry the view draws. The lists are keyed by day number, the
// integer part of the date (days since 30 December 1899, truncated toward zero).

#include "platform/CString.h"
#include "platform/Object.h"
#include "platform/OleDateTime.h"
#include "platform/WinTypes.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

class CTreeDocument;
class CTreeEntry;

// The moments an entry may have; both ends belong to the window.
class CTerminkalenderKonfiguration : public CObject
{
public:
    COleDateTime windowStart;
    COleDateTime windowEnd;
    int daysBack = 500;
    int daysAhead = 240;
};

// The program's one window: now - 120 .. now + 240 days when it is first asked for.
CTerminkalenderKonfiguration& GetTerminkalenderKonfiguration();

// One date as a source handed it over.
struct CCalendarRawEntry
{
    COleDateTime date;
    CString timeText;
    CString text;
    // Not owned.
    CTreeEntry* record = nullptr;
    // 0 an open follow-up (also when overdue); 1 a document date or a done follow-up.
    int kind = 0;
};

inline constexpr COLORREF CalendarNeutralColour = RGB(120, 124, 132);
// The project colours; the view uses the same table.
extern const std::array<COLORREF, 14> CalendarEntryColours;

// One completed entry, what the view draws.
struct CCalendarEntry
{
    COleDateTime date;
    CString timeText;
    CString text;
    CString displayName;
    CString pathText;
    // Not owned; may point to a record that is gone (IsValidPtr before any use).
    CTreeEntry* record = nullptr;
    int kind = 0;
    bool overdue = false;
    int minuteOfDay = -1;
    CString group;
    CString project;
    CString detail;
    COLORREF colour = CalendarNeutralColour;

    // Group, project, detail and colour from pathText: "(group) project: detail".
    void DeriveProjectParts();
};

int CalendarDayNumber(const COleDateTime& date);

class CCalendarModel : public CObject
{
public:
    using RawMap = std::map<int, std::vector<CCalendarRawEntry>>;
    using EntryMap = std::map<int, std::vector<CCalendarEntry>>;
    using HolidayMap = std::map<int, CString>;

    // Subscribes to the deleted records and the closed documents for its lifetime.
    CCalendarModel();
    ~CCalendarModel() override;
    CCalendarModel(const CCalendarModel&) = delete;
    CCalendarModel& operator=(const CCalendarModel&) = delete;

    // Empties the three maps, sets the window from now, adds the holidays of the year
    // before, of and after now, and refreshes the view.
    void ResetEntries();
    // Skips dates that are not valid or lie outside the window; the rest go to the raw
    // map in order of arrival.
    void AddCalendarEntry(const COleDateTime& date, const CString& time, const CString& text, CTreeEntry* pRecord,
                          int kind);
    // Raw map to entry map, each day sorted stably by minute (untimed first); once per reset.
    void CompleteEntries();
    void AddHolidays(int year);
    // Several names of one day are joined by ", "; a name already in the day's text is not added again.
    void AddHoliday(const COleDateTime& date, const CString& name);
    // Drops the entries of the deleted record and of every record below it; the days
    // keep their keys. Then the view forgets the record.
    void RemoveEntriesOfRecord(CTreeEntry* pDeleted, CObject* pUnused);
    // Drops the entries whose record belongs to the document or is gone.
    void RemoveEntriesOfDocument(CTreeDocument* pDocument);

    const RawMap& GetRawEntries() const { return m_Raw; }
    const EntryMap& GetEntries() const { return m_Entries; }
    const HolidayMap& GetHolidays() const { return m_Holidays; }

    // The view's refresh; run after a reset and after the completion.
    void SetRefreshCallback(std::function<void()> refresh) { m_Refresh = std::move(refresh); }
    // The view's step that forgets a deleted record (selection, hover, hit regions);
    // null when the records of a closed document went.
    void SetForgetRecordCallback(std::function<void(CTreeEntry*)> forget) { m_Forget = std::move(forget); }

private:
    void Refresh();
    template <class TTest> void RemoveEntriesWhere(TTest test);

    RawMap m_Raw;
    EntryMap m_Entries;
    HolidayMap m_Holidays;
    std::function<void()> m_Refresh;
    std::function<void(CTreeEntry*)> m_Forget;
};

// Hours * 60 + minutes of a time read as "%d:%d" with hours 0..23 and minutes 0..59; else -1.
int MinuteOfDay(const CString& timeText);
// The text holds an overdue word ("überfällig", "overdue", "en retard"); only A to Z are lowered.
bool IsOverdueText(const CString& text);
// Group, U+001F and project; U+001F U+0001 for every entry without project.
CString ProjectKey(const CCalendarEntry& entry);
// FNV-1a with 32 bits over the UTF-16 units, modulo 14.
int ProjectColourIndex(const CString& text);
