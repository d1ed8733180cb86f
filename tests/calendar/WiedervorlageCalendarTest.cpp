// The follow-ups' dates in the calendar, their entries removed with them, and the
// delayed folder notices of a deleted follow-up.
#include "CalendarTestSupport.h"

#include "documents/DocumentRecordVisitors.h"
#include "model/ObserverRegistries.h"
#include "platform/MessageBox.h"

namespace
{
// Serves as the subscriber's identity: the same address is given when subscribing and when
// unsubscribing.
class CSubscriber : public CObject
{
};

// An entry together with its key in the model's map, because the day an entry is filed under can
// differ from the date of its follow-up.
struct DayEntry
{
    int day;
    CCalendarEntry entry;
};

// Flattens the map into copies, in the map's order. A day whose list is empty adds nothing, so the
// result cannot tell such a day from one that is missing.
std::vector<DayEntry> AllEntries(const CCalendarModel& model)
{
    std::vector<DayEntry> all;
    for (const auto& [day, entries] : model.GetEntries())
        for (const CCalendarEntry& entry : entries)
            all.push_back({day, entry});
    return all;
}
} // namespace

TEST_F(FollowUpTreeTest, EachFollowUpHandsTheCalendarOneDate)
{
    // The expected texts count back from this day: 9 June gives one day overdue, 7 June gives
    // three. Overdue follow-ups are expected under today, a future one under its own date, a done
    // one under the date it was done.
    const COleDateTime today = Day(2026, 6, 10);
    const struct
    {
        const char* name;
        COleDateTime datum;
        int erledigt;
        COleDateTime done;
        int day; // -1: no entry
        const wchar_t* text;
        int kind;
        bool overdue;
    } cases[] = {
        {"due yesterday", Day(2026, 6, 9), 0, {}, DayNumber(2026, 6, 10), L"...bis( 1 Tag überfällig )", 0, true},
        {"due today", today, 0, {}, DayNumber(2026, 6, 10), L"heute fällig", 0, false},
        {"due three days ago", Day(2026, 6, 7), 0, {}, DayNumber(2026, 6, 10), L"...bis (3 Tage überfällig)", 0,
         true},
        {"due tomorrow", Day(2026, 6, 11), 0, {}, DayNumber(2026, 6, 11), L"Wiedervorlage", 0, false},
        {"done", Day(2026, 6, 1), 1, Day(2026, 6, 5), DayNumber(2026, 6, 5), L"Erledigt", 1, false},
        {"done without done date", Day(2026, 6, 1), 1, COleDateTime(), -1, L"", 0, false},
    };
    for (const auto& c : cases)
    {
        // Each case starts from a reset model, so the size check below counts the entries of this
        // one follow-up.
        m_Model.ResetEntries();
        CWiedervorlage* pFollowUp = AddFollowUp(L"Rückruf");
        pFollowUp->SetDatum(c.datum);
        pFollowUp->SetZeit(L"09:15");
        pFollowUp->SetErledigt(c.erledigt);
        COleDateTime done = c.done;
        // In MFC a default COleDateTime is a valid date, 30 December 1899, so the missing done
        // date has to be marked through its status.
        if (c.day < 0)
            done.SetStatus(COleDateTime::invalid);
        // The open cases pass a default done date here as well, and their expected day shows that
        // it has no influence until the follow-up is marked done.
        pFollowUp->SetDatum_erledigt(done);
        CTerminSpider walk;
        // The walk starts at the follow-up itself, not at the document, so no other record can add
        // an entry.
        pFollowUp->Accept(&walk);
        m_Model.CompleteEntries();
        const std::vector<DayEntry> all = AllEntries(m_Model);
        if (c.day < 0)
            EXPECT_TRUE(all.empty()) << c.name;
        else
        {
            ASSERT_EQ(all.size(), 1u) << c.name;
            const CCalendarEntry& entry = all[0].entry;
            EXPECT_EQ(all[0].day, c.day) << c.name;
            EXPECT_EQ(entry.text, CString(c.text)) << c.name;
            EXPECT_EQ(entry.timeText, CString(L"09:15")) << c.name;
            // 9 * 60 + 15 is 555, the minute of the day for the time text 09:15.
            EXPECT_EQ(entry.minuteOfDay, 9 * 60 + 15) << c.name;
            EXPECT_EQ(entry.kind, c.kind) << c.name;
            EXPECT_EQ(entry.overdue, c.overdue) << c.name;
            EXPECT_EQ(entry.record, pFollowUp) << c.name;
            EXPECT_EQ(entry.displayName, pFollowUp->GetDisplayName()) << c.name;
            EXPECT_EQ(entry.colour, CalendarNeutralColour) << c.name;
        }
        // Deleted after the checks, since they compare the entry with the live record and its
        // display name. The next case then adds its follow-up to a document without this one.
        pFollowUp->Delete();
    }
}

TEST_F(FollowUpTreeTest, RemovingAFollowUpRemovesExactlyItsEntriesAndKeepsTheDay)
{
    m_Model.ResetEntries();
    CWiedervorlage* pFirst = AddFollowUp(L"eins");
    pFirst->SetDatum(Day(2026, 6, 12));
    CWiedervorlage* pSecond = AddFollowUp(L"zwei");
    // Neither follow-up gets a time, so both keep the default of 12:00.
    pSecond->SetDatum(Day(2026, 6, 12));
    CTerminSpider walk;
    m_pDocument->Accept(&walk);
    // An entry that belongs to the document itself. It is added last but has the earliest time,
    // and is expected first in the day's list further down.
    AddCalendarEntry(Day(2026, 6, 12), L"08:00", L"Dokument", m_pDocument, 1);
    m_Model.CompleteEntries();
    ASSERT_EQ(m_Model.GetEntries().at(DayNumber(2026, 6, 12)).size(), 3u);

    CTreeEntry* pForgotten = nullptr;
    // The callback keeps the pointer for comparing addresses; the record is not used through it
    // after its deletion.
    m_Model.SetForgetRecordCallback([&pForgotten](CTreeEntry* pRecord) { pForgotten = pRecord; });
    pFirst->Delete();
    EXPECT_EQ(pForgotten, pFirst);
    const std::vector<CCalendarEntry>& day = m_Model.GetEntries().at(DayNumber(2026, 6, 12));
    // Three entries less the one of the first follow-up. The second has the same day and time but
    // stays, so entries are matched by their record.
    ASSERT_EQ(day.size(), 2u);
    EXPECT_EQ(day[0].record, m_pDocument) << "08:00";
    EXPECT_EQ(day[1].record, pSecond) << "12:00";

    // The document takes its follow-ups along without a notice of their own.
    m_pDocument->Delete();
    // The key must still be there with an empty list: removing the last entry of a day does not
    // remove the day from the map.
    ASSERT_EQ(m_Model.GetEntries().count(DayNumber(2026, 6, 12)), 1u);
    EXPECT_TRUE(m_Model.GetEntries().at(DayNumber(2026, 6, 12)).empty());
}

TEST_F(FollowUpTreeTest, ClosingTheProjectDropsItsEntries)
{
    m_Model.ResetEntries();
    AddFollowUp(L"eins")->SetDatum(Day(2026, 6, 12));
    CTerminSpider walk;
    m_pDocument->Accept(&walk);
    // An entry without a record belongs to no project, so it must survive the closing and shows
    // that the day is not simply cleared.
    AddCalendarEntry(Day(2026, 6, 12), L"", L"ohne Datensatz", nullptr, 1);
    m_Model.CompleteEntries();
    // Destroys the project while the model still holds an entry that points to one of its
    // follow-ups.
    m_pProject.reset();
    const std::vector<CCalendarEntry>& day = m_Model.GetEntries().at(DayNumber(2026, 6, 12));
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0].record, nullptr);
}

TEST_F(FollowUpTreeTest, ADeletedFollowUpsDelayedNoticesDoNothing)
{
    CUiThreadScope uiThread;
    CWiedervorlage* pFollowUp = AddFollowUp(L"weg");
    int folderNotices = 0;
    CSubscriber subscriber;
    // The callback refers to a local counter, so it has to be unsubscribed before the test
    // returns. Notices about entries other than the folder are not counted.
    SubscribeEntryChanged([this, &folderNotices](CTreeEntry* pEntry, CObject*)
                          { folderNotices += pEntry == m_pFolder ? 1 : 0; },
                          &subscriber);
    {
        // Supplies the Yes to the one question the delete command asks; without a scripted answer
        // the deletion would not be confirmed.
        ScopedMessageBoxScript answers({IDYES});
        pFollowUp->OnCommand(ID_WIEDERVORLAGE_LOESCHEN);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(CStringA(answers.Shown()[0]), CStringA(L"Eintrag wirklich löschen?"));
    }
    EXPECT_EQ(m_pDocument->GetWiedervorlagen()->GetSize(), 0);
    EXPECT_GE(folderNotices, 1) << "the deletion tells the folder at once";
    // Drops the notices the deletion sent at once, so the loop counts just those that come later.
    folderNotices = 0;
    // 15 steps of 100 ms are 1.5 seconds, longer than the one second after which a changed
    // follow-up tells its folder. The clock is fake, so the test does not wait.
    for (int tick = 0; tick < 15; ++tick)
    {
        m_Clock.Advance(100);
        GetJobList().ProcessNextJob();
    }
    EXPECT_EQ(folderNotices, 0);
    UnsubscribeEntryChanged(&subscriber);
}

TEST_F(FollowUpTreeTest, AChangedFollowUpTellsItsFolderASecondLater)
{
    CUiThreadScope uiThread;
    CWiedervorlage* pFollowUp = AddFollowUp(L"da");
    int folderNotices = 0;
    CSubscriber subscriber;
    SubscribeEntryChanged([this, &folderNotices](CTreeEntry* pEntry, CObject*)
                          { folderNotices += pEntry == m_pFolder ? 1 : 0; },
                          &subscriber);
    // The notice to the folder is delayed, so the counter must still be zero directly after the
    // call and rise once the clock has moved on 1.5 seconds.
    pFollowUp->NotifyChanged(nullptr);
    EXPECT_EQ(folderNotices, 0);
    for (int tick = 0; tick < 15; ++tick)
    {
        m_Clock.Advance(100);
        GetJobList().ProcessNextJob();
    }
    // At least one notice is asked for; the test leaves open how many the folder gets.
    EXPECT_GE(folderNotices, 1);
    UnsubscribeEntryChanged(&subscriber);
}
