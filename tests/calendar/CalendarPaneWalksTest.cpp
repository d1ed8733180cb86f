// The walks that reach the calendar through the shell's pane entry: the update job, and
// a folder that reads its info file again while the pane is shown.
#include "CalendarTestSupport.h"

#include "calendar/CalendarWalks.h"
#include "folders/OrdnerInfoFile.h"
#include "shell/ShellPanes.h"

namespace
{
// Runs the calendar walks against two fakes instead of the real shell. CFakePanes puts itself in
// as the shell's panes and hands out CFakeCalendarPane, which counts the resets and rebuilds and
// passes them on to the fixture's model. Both tests flip m_bVisible, because the walks ask the
// pane whether it is shown. The pane must be declared before the panes object, which keeps a bare
// pointer to it.
class CFakeCalendarPane : public ICalendarPane
{
public:
    explicit CFakeCalendarPane(CCalendarModel& model) : m_Model(model) {}
    bool IsVisible() override { return m_bVisible; }
    void ResetEntries() override
    {
        ++m_nResets;
        m_Model.ResetEntries();
    }
    // The leading :: on the call below is needed: the bare name would find this method, which
    // takes no arguments.
    void RebuildCalendar() override
    {
        ++m_nRebuilds;
        ::RebuildCalendar(m_Model, nullptr);
    }

    bool m_bVisible = true;
    int m_nResets = 0;
    int m_nRebuilds = 0;

private:
    CCalendarModel& m_Model;
};

// Registers itself on construction and clears the entry on destruction, so no later test meets a
// pointer to a dead object. It does not own the calendar pane.
class CFakePanes : public IShellPanes
{
public:
    explicit CFakePanes(ICalendarPane* pCalendar) : m_pCalendar(pCalendar) { SetShellPanes(this); }
    ~CFakePanes() override { SetShellPanes(nullptr); }
    ICalendarPane* GetCalendar() override { return m_pCalendar; }

private:
    ICalendarPane* m_pCalendar;
};
} // namespace

TEST_F(CalendarTest, TheUpdateJobResetsThePaneAndRebuildsItOnlyWhileShown)
{
    CUiThreadScope uiThread;
    CFakeCalendarPane pane(m_Model);
    CFakePanes panes(&pane);
    CJobUpdateCalendar shown;
    shown.Run();
    EXPECT_EQ(pane.m_nResets, 1);
    EXPECT_EQ(pane.m_nRebuilds, 1);
    // A hidden pane is still reset, so it keeps no outdated entries, but the rebuild count stays
    // at 1.
    pane.m_bVisible = false;
    CJobUpdateCalendar hidden;
    hidden.Run();
    EXPECT_EQ(pane.m_nResets, 2);
    EXPECT_EQ(pane.m_nRebuilds, 1);
    EXPECT_EQ(hidden.GetName(), CString(L"UpdateCalendar"));
    EXPECT_EQ(hidden.GetDelay(), 100);
}

TEST_F(FollowUpTreeTest, AFolderReadAgainHandsItsDocumentsTheCalendarWalkWhileThePaneIsShown)
{
    CWiedervorlage* pFollowUp = AddFollowUp(L"Rückruf");
    pFollowUp->SetDatum(Day(2026, 6, 12));
    ASSERT_TRUE(WriteInfData(m_pFolder, m_pFolder->GetInfFilePath()));
    CFakeCalendarPane pane(m_Model);
    CFakePanes panes(&pane);
    m_Model.ResetEntries();

    // The hidden case must come first: after the shown one, the raw entries would already hold the
    // date and could no longer prove that nothing was added.
    pane.m_bVisible = false;
    // Sets the remembered read time back to a default date, so that the reload reads the info file
    // written above again. This is repeated before the second reload.
    m_pFolder->SetInfoReadTimeStampValue(COleDateTime());
    m_pFolder->ReloadInfData(L"Akten");
    EXPECT_TRUE(m_Model.GetRawEntries().empty());

    pane.m_bVisible = true;
    m_pFolder->SetInfoReadTimeStampValue(COleDateTime());
    m_pFolder->ReloadInfData(L"Akten");
    // Checked with ASSERT because at() in the next line throws when the day is missing.
    ASSERT_EQ(m_Model.GetRawEntries().count(DayNumber(2026, 6, 12)), 1u);
    const std::vector<CCalendarRawEntry>& day = m_Model.GetRawEntries().at(DayNumber(2026, 6, 12));
    ASSERT_EQ(day.size(), 1u);
    // The entry's text is the kind of record, not the name "Rückruf" given to the follow-up.
    EXPECT_EQ(day[0].text, CString(L"Wiedervorlage"));
    EXPECT_TRUE(m_Model.GetEntries().empty()) << "the dates of a reload are not completed";
}
