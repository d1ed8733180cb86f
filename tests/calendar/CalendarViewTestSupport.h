#pragma once
// What the tests of the calendar view's state and drawing share: a view that stands in for
// the window (it counts repaints and keeps the modes it told the pane), entries built in
// code, and the English texts.

#include "CalendarTestSupport.h"

#include "calendar/CalendarViewState.h"
#include "platform/AppProfile.h"
#include "platform/RecordingCanvas.h"

#include <vector>

class CWindowedCalendarView : public CCalendarViewState
{
public:
    bool HasWindow() const override { return true; }
    void Repaint() override { ++repaints; }
    void NotifyViewChanged(int mode) override { notifiedModes.push_back(mode); }

    int repaints = 0;
    std::vector<int> notifiedModes;
};

class CEnglishCalendarTable : public IStringTable
{
public:
    BOOL Lookup(UINT id, CString& text) const override
    {
        if (id != 19077)
            return FALSE;
        text = L"Date format";
        return TRUE;
    }
};

inline CCalendarEntry ProjectEntry(const COleDateTime& date, const CString& project,
                                   const CString& group = CString(), int kind = 1)
{
    CCalendarEntry entry;
    entry.date = date;
    entry.text = project.IsEmpty() ? CString(L"ohne") : L"Termin " + project;
    entry.project = project;
    entry.group = group;
    entry.kind = kind;
    return entry;
}

class CalendarViewTest : public CalendarTest
{
protected:
    CalendarViewTest()
    {
        WriteProfileString(CalendarProfileSection, L"ProjekteAusgeblendet", L"");
        WriteProfileInt(CalendarProfileSection, L"ListeKompakt", 0);
        m_View.SetEntryMap(&m_Entries);
        m_View.SetViewSize(600, 400);
    }

    void Add(const CCalendarEntry& entry) { m_Entries[CalendarDayNumber(entry.date)].push_back(entry); }

    CCalendarModel::EntryMap m_Entries;
    CWindowedCalendarView m_View;
};
