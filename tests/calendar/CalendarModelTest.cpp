// The calendar model: the window, the per-day order, the readings of the entry texts,
// the project parts and colours, and the notice while an update waits.
#include "CalendarTestSupport.h"

#include "calendar/CalendarWalks.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/OleDateTimeSpan.h"

#include <algorithm>
#include <vector>

namespace
{
// Feeds dates to the model through the free AddCalendarEntry, which the fixture's sink passes on
// to m_Model, and reads them back once CompleteEntries has run. TextsOfDay reduces a day to its
// texts in list order, so one comparison checks content and order together; a day without entries
// gives an empty list. The CalendarProjectParts, CalendarMinuteOfDay and CalendarOverdueText tests
// need no fixture, as they call plain functions on a text or an entry. The last two tests follow
// an update from the queued job and its notice to the rebuild with its callbacks.
std::vector<CString> TextsOfDay(const CCalendarModel& model, int day)
{
    std::vector<CString> texts;
    const auto found = model.GetEntries().find(day);
    if (found != model.GetEntries().end())
        for (const CCalendarEntry& entry : found->second)
            texts.push_back(entry.text);
    return texts;
}

// Knows a single id and returns FALSE for every other. That one text is enough for
// GetCalendarUpdateNotice to choose its English wording.
class CEnglishTable : public IStringTable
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
} // namespace

TEST_F(CalendarTest, TheWindowTakesItsEndAndSkipsOlderAndInvalidDates)
{
    m_Model.ResetEntries();
    // Both bounds keep the clock's time of day: 500 days back from 10 June 2026, 10:30 is 26
    // January 2025, 10:30, and 240 days ahead is 5 February 2027, 10:30.
    const CTerminkalenderKonfiguration& window = GetTerminkalenderKonfiguration();
    EXPECT_EQ(window.windowStart, Day(2026, 6, 10, 10, 30) - COleDateTimeSpan(500, 0, 0, 0));
    EXPECT_EQ(window.windowEnd, Day(2026, 6, 10, 10, 30) + COleDateTimeSpan(240, 0, 0, 0));

    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    // The first entry lies exactly on the upper bound and must stay, so that bound is inclusive.
    // The second is one day older than the lower bound, the third has a date whose status is
    // invalid; both are dropped without an error.
    AddCalendarEntry(window.windowEnd, L"", L"Ende", nullptr, 1);
    AddCalendarEntry(Day(2026, 6, 10, 10, 30) - COleDateTimeSpan(501, 0, 0, 0), L"", L"alt", nullptr, 1);
    AddCalendarEntry(invalid, L"", L"ungültig", nullptr, 1);
    m_Model.CompleteEntries();

    ASSERT_EQ(m_Model.GetEntries().size(), 1u);
    EXPECT_EQ(m_Model.GetEntries().begin()->first, CalendarDayNumber(window.windowEnd));
    EXPECT_EQ(TextsOfDay(m_Model, CalendarDayNumber(window.windowEnd)), std::vector<CString>{L"Ende"});
}

TEST(CalendarMinuteOfDay, ReadsHoursAndMinutesInTheirRanges)
{
    // The result is hours x 60 + minutes, so 7:5 gives 7 x 60 + 5 = 425 and 23:59 gives 1439.
    // Single digits are accepted. An hour of 24, a minute of 60, a sign or a plain word gives -1,
    // which no real minute can equal.
    const struct
    {
        const wchar_t* text;
        int minute;
    } cases[] = {{L"7:5", 425},   {L"00:00", 0},   {L"23:59", 1439}, {L"24:00", -1},
                 {L"12:60", -1},  {L"-1:30", -1},  {L"Eingang", -1}, {L"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(MinuteOfDay(c.text), c.minute) << CStringA(c.text).GetString();
}

TEST_F(CalendarTest, ADayListsUntimedEntriesInWalkOrderThenByMinuteWithTiesKept)
{
    m_Model.ResetEntries();
    const COleDateTime day = Day(2026, 6, 12);
    // Added out of order on purpose. "Eingang" is no time and counts as untimed like the empty
    // text; 09:30 and 9:30 are both minute 570, so only the order of adding can put a1 before a2.
    AddCalendarEntry(day, L"14:00", L"b", nullptr, 1);
    AddCalendarEntry(day, L"", L"u1", nullptr, 1);
    AddCalendarEntry(day, L"09:30", L"a1", nullptr, 1);
    AddCalendarEntry(day, L"Eingang", L"u2", nullptr, 1);
    AddCalendarEntry(day, L"9:30", L"a2", nullptr, 1);
    m_Model.CompleteEntries();
    EXPECT_EQ(TextsOfDay(m_Model, CalendarDayNumber(day)),
              (std::vector<CString>{L"u1", L"u2", L"a1", L"a2", L"b"}));
    // The front entry is u1. It was added with a null record, so it has no project to take a
    // colour from.
    const CCalendarEntry& first = m_Model.GetEntries().at(CalendarDayNumber(day)).front();
    EXPECT_EQ(first.colour, CalendarNeutralColour);
    EXPECT_FALSE(first.overdue) << "an entry without record is never overdue";
}

TEST(CalendarProjectParts, SplitGroupProjectAndDetailOfThePathText)
{
    // The bracketed text becomes the group only when a project follows it; "(Kunde)" alone becomes
    // the project. The second case shows that outer blanks go and that a colon with nothing behind
    // it leaves the detail empty.
    const struct
    {
        const wchar_t* path;
        const wchar_t* group;
        const wchar_t* project;
        const wchar_t* detail;
    } cases[] = {{L"(Kunde) Projekt A: Angebot", L"Kunde", L"Projekt A", L"Angebot"},
                 {L"  Projekt:  ", L"", L"Projekt", L""},
                 {L"(Kunde)", L"", L"Kunde", L""},
                 {L"", L"", L"", L""}};
    for (const auto& c : cases)
    {
        CCalendarEntry entry;
        entry.pathText = c.path;
        entry.DeriveProjectParts();
        EXPECT_EQ(entry.group, CString(c.group)) << CStringA(c.path).GetString();
        EXPECT_EQ(entry.project, CString(c.project)) << CStringA(c.path).GetString();
        EXPECT_EQ(entry.detail, CString(c.detail)) << CStringA(c.path).GetString();
        // The expected colour is looked up from group, separator 0x1F and project, so the
        // separator stays in the hashed text even when the group is empty. An empty project skips
        // the hash and gets the neutral colour.
        const COLORREF expected =
            entry.project.IsEmpty()
                ? CalendarNeutralColour
                : CalendarEntryColours[static_cast<size_t>(ProjectColourIndex(entry.group + L"\x1F" + entry.project))];
        EXPECT_EQ(entry.colour, expected) << CStringA(c.path).GetString();
    }
}

TEST(CalendarProjectParts, KeysAndColourIndexes)
{
    // With no character to hash, the start value remains: 2166136261 mod 14 = 9.
    EXPECT_EQ(ProjectColourIndex(L""), 9);
    // FNV-1a of "a": (2166136261 ^ 97) * 16777619 mod 2^32 = 3826002220, mod 14 = 12.
    EXPECT_EQ(ProjectColourIndex(L"a"), 12);
    CCalendarEntry entry;
    // Without a project, the character 1 takes the project's place in the key, so these entries
    // have a key of their own that can be hidden like a project's.
    EXPECT_EQ(ProjectKey(entry), CString(L"\x1F\x01"));
    entry.group = L"Kunde";
    entry.project = L"A";
    // The literal is split because a hex escape takes every hex digit that follows: \x1FA would be
    // read as one character.
    EXPECT_EQ(ProjectKey(entry), CString(L"Kunde\x1F" L"A"));
}

TEST(CalendarOverdueText, FindsTheOverdueWordsWithOnlyAToZLowered)
{
    EXPECT_TRUE(IsOverdueText(L"3 Tage überfällig"));
    EXPECT_TRUE(IsOverdueText(L"OVERDUE"));
    EXPECT_TRUE(IsOverdueText(L"3 jours EN RETARD"));
    // Ü and Ä are outside A to Z and stay capitals, so this text does not match the lower-case
    // word, while the plain ASCII capitals above do.
    EXPECT_FALSE(IsOverdueText(L"ÜBERFÄLLIG"));
    EXPECT_FALSE(IsOverdueText(L"heute fällig"));
    EXPECT_FALSE(IsOverdueText(L""));
}

TEST_F(CalendarTest, TheNoticeShowsWhileAnUpdateIsQueuedAndTwoRequestsQueueOneJob)
{
    EXPECT_EQ(GetCalendarUpdateNotice(), CString());
    RequestCalendarUpdate();
    RequestCalendarUpdate();
    int queued = 0;
    // RemoveAllWhere serves as a walk over the queue here: the predicate counts the matching jobs
    // and returns false for each, so none is removed.
    GetJobList().RemoveAllWhere(
        [&queued](const CvgJob& job)
        {
            queued += job.GetName() == L"UpdateCalendar" ? 1 : 0;
            return false;
        });
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(GetCalendarUpdateNotice(),
              CString(L"Der Terminkalender wird im Hintergrund aktualisiert \u2026 Die Anzeige ist noch nicht "
                      L"vollständig."));
    {
        ScopedStringTable english(std::make_shared<CEnglishTable>());
        EXPECT_EQ(GetCalendarUpdateNotice(),
                  CString(L"The calendar is being updated in the background \u2026 The view may be incomplete."));
    }
    // Taking the job out of the queue without running it is enough to end the notice, so the
    // notice follows the queue and not a finished update.
    RemoveJobByName(L"UpdateCalendar");
    EXPECT_EQ(GetCalendarUpdateNotice(), CString());
}

TEST_F(CalendarTest, ARebuildWithoutActiveProjectKeepsOnlyTheHolidaysAndLaysThePaneOut)
{
    CUiThreadScope uiThread;
    int refreshed = 0;
    int laidOut = 0;
    m_Model.SetRefreshCallback([&refreshed] { ++refreshed; });
    // Put in before the rebuild to show that the rebuild empties the model first; otherwise this
    // entry would still be there afterwards.
    AddCalendarEntry(Day(2026, 6, 11), L"", L"vorher", nullptr, 1);
    RebuildCalendar(m_Model, [&laidOut] { ++laidOut; });
    EXPECT_TRUE(m_Model.GetEntries().empty());
    EXPECT_TRUE(m_Model.GetRawEntries().empty());
    // The holidays do not depend on a project: they are filled in although no document was there
    // to be walked.
    EXPECT_FALSE(m_Model.GetHolidays().empty());
    EXPECT_EQ(refreshed, 2) << "once after the reset, once after the completion";
    EXPECT_EQ(laidOut, 1);
}
