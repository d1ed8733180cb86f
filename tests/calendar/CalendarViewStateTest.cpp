// The calendar view's state without a window: the layout quantities, the mode and date
// rules, the small-width switch, the project colours and filter, and the settings.
#include "CalendarViewTestSupport.h"

#include "calendar/CalendarDates.h"
#include "calendar/CalendarDrawing.h"

#include <set>

namespace
{
// Drives the view state directly and reads its quantities back, with profile entries standing for
// the saved settings. Mode and size determine header, band and visible height, and these limit the
// scroll position. Entries reach the colours, the project menu and the filter through
// RefreshEntries, so the tests of those call it after adding. Projects are known by a key of
// group, 0x1F and project; the hidden keys decide which entries FindDayEntries still returns and
// whether a selected record stays selected.
struct LayoutCase
{
    int mode;
    int width;
    int header;
    int band;
};
} // namespace

TEST_F(CalendarViewTest, LayoutQuantitiesFollowWidthAndMode)
{
    // The band depends on the mode alone, while the header grows from 48 to 88 at the small width.
    const LayoutCase cases[] = {
        {CalendarDayMode, 600, 48, 92}, {CalendarWeekMode, 600, 48, 72}, {CalendarMonthMode, 600, 48, 28},
        {CalendarListMode, 600, 48, 0}, {CalendarDayMode, 469, 88, 92},  {CalendarMonthMode, 469, 88, 28},
    };
    for (const LayoutCase& test : cases)
    {
        m_View.SetViewMode(test.mode, false);
        m_View.SetViewSize(test.width, 100);
        EXPECT_EQ(m_View.GetHeaderHeight(), test.header) << test.mode << " " << test.width;
        EXPECT_EQ(m_View.GetBandHeight(), test.band) << test.mode;
        EXPECT_EQ(m_View.GetVisibleHeight(), std::max(0, 100 - test.header - test.band));
    }
    // 100 - 48 - 92 is -40, so the visible height stops at 0. The literal 0 checks this without
    // the max that the loop uses.
    m_View.SetViewMode(CalendarDayMode, false);
    m_View.SetViewSize(600, 100);
    EXPECT_EQ(m_View.GetVisibleHeight(), 0);
}

TEST_F(CalendarViewTest, TheScrollRangeIsTheContentBeyondTheVisibleHeight)
{
    for (int i = 0; i < 5; ++i)
        Add(ProjectEntry(Day(2026, 6, 10), L"Haus"));
    // The second day tells the fullest day from the sum: the week's height below is worked out
    // with 5 entries, not 8.
    for (int i = 0; i < 3; ++i)
        Add(ProjectEntry(Day(2026, 6, 12), L"Haus"));
    m_View.SetViewSize(600, 300);
    m_View.SetViewMode(CalendarDayMode, false);
    // 16 + 68 x 5 = 356 against 300 - 48 - 92 = 160.
    EXPECT_EQ(m_View.GetContentHeight(), 356);
    EXPECT_EQ(m_View.GetMaxScrollPosition(), 196);
    // The result says whether the position changed. -5 is limited to 0, where the view already
    // stands, so it is false; 500 is limited to 196 and counts as a move.
    EXPECT_FALSE(m_View.SetScrollPosition(-5));
    EXPECT_TRUE(m_View.SetScrollPosition(500));
    EXPECT_EQ(m_View.GetScrollPosition(), 196);
    m_View.SetViewMode(CalendarWeekMode, false);
    // 16 + 56 x 5 = 296 against 300 - 48 - 72 = 180; a mode change starts at the top.
    EXPECT_EQ(m_View.GetContentHeight(), 296);
    EXPECT_EQ(m_View.GetMaxScrollPosition(), 116);
    EXPECT_EQ(m_View.GetScrollPosition(), 0);
    // One wheel notch down would go past the end, so it stops at the maximum of 116. In the month
    // below, with nothing to scroll, the same notch reports no change.
    EXPECT_TRUE(m_View.ScrollByWheel(-120));
    EXPECT_EQ(m_View.GetScrollPosition(), 116);
    m_View.SetViewMode(CalendarMonthMode, false);
    EXPECT_EQ(m_View.GetMaxScrollPosition(), 0);
    EXPECT_FALSE(m_View.ScrollByWheel(-120));
    // The visible height is now 2000 - 48 - 92 = 1860, more than the content's 356, and the
    // maximum is 0 rather than negative.
    m_View.SetViewSize(600, 2000);
    m_View.SetViewMode(CalendarDayMode, false);
    EXPECT_EQ(m_View.GetMaxScrollPosition(), 0);
}

TEST_F(CalendarViewTest, AModeChangeShowsTheSelectedDateAndTellsThePaneWhenAsked)
{
    // The time of day is dropped from the selected date. The anchor, which decides the period
    // shown, stays put within the month until the mode change moves it to the selected day.
    m_View.SelectDate(Day(2026, 6, 28, 15, 0));
    EXPECT_EQ(m_View.GetAnchorDate(), Day(2026, 6, 10));
    EXPECT_EQ(m_View.GetSelectedDate(), Day(2026, 6, 28));
    m_View.SetViewMode(CalendarDayMode, true);
    EXPECT_EQ(m_View.GetAnchorDate(), Day(2026, 6, 28));
    EXPECT_EQ(m_View.notifiedModes, std::vector<int>{CalendarDayMode});
    // Choosing the current mode again tells the pane nothing, and neither does a change made with
    // false, so one notice remains.
    m_View.SetViewMode(CalendarDayMode, true);
    m_View.SetViewMode(CalendarWeekMode, false);
    EXPECT_EQ(m_View.notifiedModes, std::vector<int>{CalendarDayMode});
}

TEST_F(CalendarViewTest, InTheMonthOnlyADayOfAnotherMonthMovesTheGrid)
{
    m_View.SelectDate(Day(2026, 6, 28));
    EXPECT_EQ(m_View.GetAnchorDate(), Day(2026, 6, 10));
    // A trailing cell of the June grid.
    m_View.SelectDate(Day(2026, 7, 2));
    EXPECT_EQ(m_View.GetAnchorDate(), Day(2026, 7, 2));
    // The same month of another year counts as another month, so the year must be compared too.
    m_View.SelectDate(Day(2027, 7, 2));
    EXPECT_EQ(m_View.GetAnchorDate(), Day(2027, 7, 2));
}

TEST_F(CalendarViewTest, MovingByPeriodsCountsDaysWeeksAndMonths)
{
    m_View.SelectDate(Day(2026, 3, 31));
    // April has no 31st, so the day is cut to the 30th. From there two weeks back give 16 April,
    // and three days on give 19 April.
    m_View.MovePeriod(1);
    EXPECT_EQ(m_View.GetAnchorDate(), Day(2026, 4, 30));
    EXPECT_EQ(m_View.GetSelectedDate(), Day(2026, 4, 30));
    m_View.SetViewMode(CalendarWeekMode, false);
    m_View.MovePeriod(-2);
    EXPECT_EQ(m_View.GetAnchorDate(), Day(2026, 4, 16));
    m_View.SetViewMode(CalendarDayMode, false);
    m_View.MovePeriod(3);
    EXPECT_EQ(m_View.GetAnchorDate(), Day(2026, 4, 19));
    m_View.SetViewMode(CalendarListMode, false);
    // The list has no period to move by, so the anchor stays.
    m_View.MovePeriod(3);
    EXPECT_EQ(m_View.GetAnchorDate(), Day(2026, 4, 19));
    m_View.GoToToday();
    EXPECT_EQ(m_View.GetAnchorDate(), Day(2026, 6, 10));
    EXPECT_EQ(m_View.GetSelectedDate(), Day(2026, 6, 10));
}

TEST_F(CalendarViewTest, ASmallWidthTurnsIntoTheCompactListAndBackWithoutWritingTheProfile)
{
    // These values serve as markers: if the automatic switch wrote the mode or the compact
    // setting, they would be gone at the end.
    WriteProfileInt(CalendarProfileSection, L"Ansicht", 6);
    WriteProfileInt(CalendarProfileSection, L"ListeKompakt", 5);
    m_View.SetViewMode(CalendarWeekMode, false);
    m_View.AdaptToWidth(600);
    // The two switches happen at different widths, so a pane resized around one limit does not
    // flip back and forth: 500 still keeps the week, 470 gives the list, 510 keeps the list and
    // 530 brings the week back.
    m_View.AdaptToWidth(500);
    EXPECT_EQ(m_View.GetViewMode(), CalendarWeekMode);
    EXPECT_FALSE(m_View.IsCompact());
    m_View.AdaptToWidth(470);
    EXPECT_EQ(m_View.GetViewMode(), CalendarListMode);
    EXPECT_TRUE(m_View.IsCompact());
    m_View.AdaptToWidth(510);
    EXPECT_EQ(m_View.GetViewMode(), CalendarListMode);
    m_View.AdaptToWidth(530);
    EXPECT_EQ(m_View.GetViewMode(), CalendarWeekMode);
    EXPECT_FALSE(m_View.IsCompact());
    EXPECT_EQ(GetProfileInt(CalendarProfileSection, L"Ansicht", 0), 6u);
    EXPECT_EQ(GetProfileInt(CalendarProfileSection, L"ListeKompakt", 0), 5u);
    EXPECT_TRUE(m_View.notifiedModes.empty());
}

TEST_F(CalendarViewTest, AModeChosenWhileSmallStaysWhenWideAgain)
{
    m_View.SetViewMode(CalendarMonthMode, false);
    m_View.AdaptToWidth(400);
    // A mode chosen while the pane is small replaces the month remembered for the way back.
    // Widening then restores nothing, and the compact setting stays on as well.
    m_View.SetViewMode(CalendarWeekMode, true);
    m_View.AdaptToWidth(800);
    EXPECT_EQ(m_View.GetViewMode(), CalendarWeekMode);
    EXPECT_TRUE(m_View.IsCompact());
}

TEST_F(CalendarViewTest, TheFirstFourteenProjectsGetDifferentColours)
{
    // Two projects that hash to the same index come first in key order.
    std::vector<CString> projects;
    // Keeps A00 and looks for the next name with the same colour index. The assertion after the
    // loop stops the test if no such pair turns up.
    for (int i = 0; i < 100 && projects.size() < 2; ++i)
    {
        CString name;
        name.Format(L"A%02d", i);
        if (projects.empty())
            projects.push_back(name);
        else if (ProjectColourIndex(L"\x1F" + name) == ProjectColourIndex(L"\x1F" + projects[0]))
            projects.push_back(name);
    }
    ASSERT_EQ(projects.size(), 2u);
    // Thirteen more make fifteen projects, one more than there are colours. The B names sort
    // behind the A names, so the list is also in key order.
    for (int i = 0; i < 13; ++i)
    {
        CString name;
        name.Format(L"B%02d", i);
        projects.push_back(name);
    }
    for (const CString& project : projects)
        Add(ProjectEntry(Day(2026, 6, 10), project));
    // The key of an entry without project sorts before all the others. If it took a colour, one of
    // the first fourteen projects would have to share.
    Add(ProjectEntry(Day(2026, 6, 11), CString()));
    m_View.RefreshEntries();

    std::vector<COLORREF> colours;
    for (const CString& project : projects)
        colours.push_back(m_View.GetEntryColour(ProjectEntry(Day(2026, 6, 10), project)));
    const size_t first = static_cast<size_t>(ProjectColourIndex(L"\x1F" + projects[0]));
    EXPECT_EQ(colours[0], CalendarEntryColours[first]);
    // The second project finds its own index taken and moves on to the next one, going round from
    // 13 to 0.
    EXPECT_EQ(colours[1], CalendarEntryColours[(first + 1) % 14]);
    EXPECT_EQ(std::set<COLORREF>(colours.begin(), colours.begin() + 14).size(), 14u);
    // With all fourteen colours given away, the fifteenth project falls back on its own index and
    // shares that colour.
    EXPECT_EQ(colours[14],
              CalendarEntryColours[static_cast<size_t>(ProjectColourIndex(L"\x1F" + projects[14]))]);
    // An entry without project keeps its own colour.
    CCalendarEntry loose = ProjectEntry(Day(2026, 6, 11), CString());
    loose.colour = RGB(1, 2, 3);
    EXPECT_EQ(m_View.GetEntryColour(loose), RGB(1, 2, 3));
}

TEST_F(CalendarViewTest, HiddenProjectsAreReadWithoutEmptyPiecesAndSavedJoined)
{
    // The double bar and the bar at the end would each give an empty piece. Neither becomes a key,
    // and saving writes the two keys with a single bar between them.
    WriteProfileString(CalendarProfileSection, L"ProjekteAusgeblendet", L"a||b|");
    m_View.LoadCalendarSettings();
    EXPECT_EQ(m_View.GetHiddenProjects(), (CalendarKeySet{L"a", L"b"}));
    m_View.SaveHiddenProjects();
    EXPECT_EQ(GetProfileString(CalendarProfileSection, L"ProjekteAusgeblendet", L""), CString(L"a|b"));
    WriteProfileInt(CalendarProfileSection, L"ListeKompakt", 1);
    m_View.LoadCalendarSettings();
    EXPECT_TRUE(m_View.IsCompact());
    m_View.SetCompact(false);
    // The default of 7 tells a written 0 from a missing entry.
    EXPECT_EQ(GetProfileInt(CalendarProfileSection, L"ListeKompakt", 7), 0u);
}

TEST_F(CalendarViewTest, ShowingOnlyOneProjectTogglesBetweenItAndAll)
{
    for (const wchar_t* project : {L"A", L"B", L"C"})
        Add(ProjectEntry(Day(2026, 6, 10), project));
    m_View.RefreshEntries();
    const CString a = L"\x1F"
                      L"A";
    const CString b = L"\x1F"
                      L"B";
    const CString c = L"\x1F"
                      L"C";
    // Project commands are numbered in key order from CalendarCommandFirstProject, so A is the
    // first and B the second.
    const int itemA = CalendarCommandFirstProject;
    const int itemB = CalendarCommandFirstProject + 1;

    // With false, the item shows only this project, or all of them again if it was already the
    // only one. With true, as for A below, it switches just this project and leaves the others as
    // they are.
    m_View.OnProjectMenuItem(itemB, false);
    EXPECT_EQ(m_View.GetHiddenProjects(), (CalendarKeySet{a, c}));
    ASSERT_NE(m_View.FindDayEntries(DayNumber(2026, 6, 10)), nullptr);
    EXPECT_EQ(m_View.FindDayEntries(DayNumber(2026, 6, 10))->size(), 1u);
    EXPECT_EQ(GetProfileString(CalendarProfileSection, L"ProjekteAusgeblendet", L""), a + L"|" + c);
    m_View.OnProjectMenuItem(itemB, false);
    EXPECT_TRUE(m_View.GetHiddenProjects().empty());
    m_View.OnProjectMenuItem(itemA, true);
    EXPECT_EQ(m_View.GetHiddenProjects(), (CalendarKeySet{a}));
    // Three projects have the offsets 0 to 2, so offset 3 names none and must change nothing.
    m_View.OnProjectMenuItem(CalendarCommandFirstProject + 3, false);
    EXPECT_EQ(m_View.GetHiddenProjects(), (CalendarKeySet{a}));

    // B the only visible one, then D appears: a click on B hides all the others.
    m_View.ShowOnlyProject(b);
    Add(ProjectEntry(Day(2026, 6, 11), L"D"));
    m_View.RefreshEntries();
    m_View.ShowOnlyProject(b);
    EXPECT_EQ(m_View.GetHiddenProjects(), (CalendarKeySet{a, c,
                                                          L"\x1F"
                                                          L"D"}));
}

TEST_F(CalendarViewTest, TheContextProjectCommandsAndShowAll)
{
    for (const wchar_t* project : {L"A", L"B"})
        Add(ProjectEntry(Day(2026, 6, 10), project));
    m_View.RefreshEntries();
    // The command counts as handled even though there is no context project to hide.
    EXPECT_TRUE(m_View.OnCalendarCommand(CalendarCommandHideContextProject, false));
    EXPECT_TRUE(m_View.GetHiddenProjects().empty()) << "no context project yet";
    m_View.SetContextProjectKey(L"\x1F"
                                L"A");
    m_View.OnCalendarCommand(CalendarCommandHideContextProject, false);
    EXPECT_TRUE(m_View.AreEntriesHidden());
    m_View.OnCalendarCommand(CalendarCommandShowAllProjects, false);
    EXPECT_FALSE(m_View.AreEntriesHidden());
    m_View.OnCalendarCommand(CalendarCommandOnlyContextProject, false);
    EXPECT_EQ(m_View.GetHiddenProjects(), (CalendarKeySet{L"\x1F"
                                                          L"B"}));
    m_View.OnCalendarCommand(CalendarCommandToggleCompact, false);
    EXPECT_TRUE(m_View.IsCompact());
    // False means that the id is not one of the calendar's commands.
    EXPECT_FALSE(m_View.OnCalendarCommand(19537, false));
}

TEST_F(CalendarViewTest, TheProjectMenuCountsEntriesPerProject)
{
    Add(ProjectEntry(Day(2026, 6, 10), L"Haus", L"Privat"));
    Add(ProjectEntry(Day(2026, 6, 11), L"Haus", L"Privat"));
    Add(ProjectEntry(Day(2026, 6, 11), CString()));
    m_View.RefreshEntries();
    // A hidden project stays in the menu with its full count; it only loses its check mark, and so
    // does the item that shows all.
    m_View.HideProject(L"\x1F\x01");
    const std::vector<CalendarMenuItem> items = m_View.BuildProjectMenu(true);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].id, CalendarCommandToggleCompact);
    EXPECT_EQ(items[1].id, CalendarCommandShowAllProjects);
    EXPECT_FALSE(items[1].checked);
    EXPECT_EQ(items[2].id, 0);
    // The empty group puts 0x1F at the start of the key, which sorts before the P of "Privat", so
    // this item comes first. The tab separates the name from the count.
    EXPECT_EQ(items[3].text, CString(L"(ohne Projekt)\t1"));
    EXPECT_FALSE(items[3].checked);
    EXPECT_EQ(items[3].colour, RGB(0x96, 0x98, 0xA0));
    EXPECT_EQ(items[4].text, CString(L"Haus   (Privat)\t2"));
    EXPECT_TRUE(items[4].checked);
    EXPECT_EQ(items[4].id, CalendarCommandFirstProject + 1);

    CCalendarViewState empty;
    const std::vector<CalendarMenuItem> none = empty.BuildProjectMenu(false);
    ASSERT_EQ(none.size(), 3u);
    EXPECT_EQ(none.back().text, CString(L"Keine Projekte"));
}

TEST_F(CalendarViewTest, ARefreshForgetsASelectedRecordThatIsNoLongerShown)
{
    CCalendarEntry entry = ProjectEntry(Day(2026, 6, 10), L"Haus");
    entry.record = reinterpret_cast<CTreeEntry*>(&m_Entries); // only compared, never used
    Add(entry);
    m_View.RefreshEntries();
    m_View.SelectEntry(&m_Entries.begin()->second.front());
    EXPECT_EQ(m_View.GetSelectedRecord(), entry.record);
    // A refresh alone keeps the selection as long as an entry with that record is still shown.
    m_View.RefreshEntries();
    EXPECT_EQ(m_View.GetSelectedRecord(), entry.record);
    m_View.HideProject(L"\x1F"
                       L"Haus");
    // Hiding the project takes away the record's only entry and with it the selection. The day
    // itself is then gone too: the lookup gives null, not an empty list.
    EXPECT_EQ(m_View.GetSelectedRecord(), nullptr);
    EXPECT_EQ(m_View.FindDayEntries(DayNumber(2026, 6, 10)), nullptr);
}

TEST_F(CalendarViewTest, HolidaysAndDaysWithoutMaps)
{
    CCalendarViewState bare;
    // Before any map is set, a lookup gives null or an empty name, the same answer as for a day
    // that has nothing.
    EXPECT_EQ(bare.FindDayEntries(DayNumber(2026, 6, 10)), nullptr);
    EXPECT_EQ(bare.GetHolidayName(DayNumber(2026, 6, 10)), CString());
    CCalendarModel::HolidayMap holidays{{DayNumber(2026, 6, 4), L"Fronleichnam"}};
    bare.SetHolidayMap(&holidays);
    EXPECT_EQ(bare.GetHolidayName(DayNumber(2026, 6, 4)), CString(L"Fronleichnam"));
    EXPECT_EQ(bare.GetHolidayName(DayNumber(2026, 6, 5)), CString());
}

TEST_F(CalendarViewTest, TheStatusStripLiesAtTheBottomInTheAccentColour)
{
    EXPECT_TRUE(m_View.SetStatusText(L"Wird aktualisiert"));
    // The result says whether the text changed, so setting the same text again gives false.
    EXPECT_FALSE(m_View.SetStatusText(L"Wird aktualisiert"));
    CRecordingCanvas canvas;
    m_View.DrawStatusStrip(canvas);
    const auto fills = canvas.Of(CanvasCall::FillRoundedRect);
    ASSERT_EQ(fills.size(), 2u);
    // Corner and size: 24 high from 376, so the strip ends at 400. The dot below is given by its
    // edges and is centred in the strip, (24 - 8) / 2 = 8 below its top.
    const CanvasRectF strip{0, 376, 600, 24};
    EXPECT_EQ(fills[0].rectF, strip);
    EXPECT_EQ(fills[0].fill, CanvasColourOf(RGB(229, 239, 248)));
    const auto dots = canvas.Of(CanvasCall::Ellipse);
    ASSERT_EQ(dots.size(), 1u);
    const CanvasRect dot{12, 384, 20, 392};
    EXPECT_EQ(dots[0].rect, dot);
    const auto texts = canvas.Of(CanvasCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    // The text starts 8 behind the dot and ends 12 before the right edge, the same margin that the
    // dot keeps on the left.
    const CanvasRect textRect{28, 376, 588, 400};
    EXPECT_EQ(texts[0].rect, textRect);
}
