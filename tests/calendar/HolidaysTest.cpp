// The public holidays of a year in the model's holiday map.
#include "CalendarTestSupport.h"

#include <algorithm>

namespace
{
// Gives the day's text, or an empty string when the map has no entry for it, so a missing holiday
// fails as a readable comparison and the end iterator is not dereferenced.
CString HolidayOn(const CCalendarModel& model, const COleDateTime& date)
{
    const auto found = model.GetHolidays().find(CalendarDayNumber(date));
    return found == model.GetHolidays().end() ? CString() : found->second;
}
} // namespace

TEST_F(CalendarTest, TheMovableHolidaysOf2025FollowEaster)
{
    // Easter 2025 is 20 April, and the movable days lie at fixed distances from it: Rosenmontag 48
    // days before, Ascension 39 days after (29 May), Corpus Christi 60 days after (19 June). The
    // last three cases have fixed dates.
    m_Model.AddHolidays(2025);
    const struct
    {
        int month;
        int day;
        const wchar_t* name;
    } cases[] = {{4, 20, L"Ostern"},           {4, 18, L"Karfreitag"},      {4, 21, L"Ostermontag"},
                 {5, 29, L"Christi Himmelfahrt"}, {6, 8, L"Pfingstsonntag"}, {6, 9, L"Pfingstmontag"},
                 {6, 19, L"Fronleichnam"},     {3, 3, L"Rosenmontag"},      {3, 5, L"Aschermittwoch"},
                 {5, 1, L"Tag der Arbeit"},    {10, 3, L"Tag der deutschen Einheit"}, {1, 6, L"heilige drei Könige"}};
    for (const auto& c : cases)
        EXPECT_EQ(HolidayOn(m_Model, Day(2025, c.month, c.day)), CString(c.name)) << c.month << "-" << c.day;
}

TEST_F(CalendarTest, A2023ChristmasEveOnSundayIsAlsoTheFourthAdvent)
{
    // The fourth Advent is the last Sunday before 25 December, here the 24th itself. The first is
    // three weeks earlier, 3 December, and Buß- und Bettag 11 days before that, 22 November.
    m_Model.AddHolidays(2023);
    EXPECT_EQ(HolidayOn(m_Model, Day(2023, 12, 24)), CString(L"Heiligabend, vierter Advent"));
    EXPECT_EQ(HolidayOn(m_Model, Day(2023, 12, 3)), CString(L"erster Advent"));
    EXPECT_EQ(HolidayOn(m_Model, Day(2023, 11, 22)), CString(L"Buß- und Bettag"));
}

TEST_F(CalendarTest, LabourDaySharesItsDayWithAscensionIn2008)
{
    // Easter 2008 is 23 March, and 39 days later is 1 May. Two names on one day are joined with a
    // comma and a space, Ascension first.
    m_Model.AddHolidays(2008);
    EXPECT_EQ(HolidayOn(m_Model, Day(2008, 5, 1)), CString(L"Christi Himmelfahrt, Tag der Arbeit"));
}

TEST_F(CalendarTest, AResetHoldsTheNamesOfThreeYearsAndASecondAddChangesNothing)
{
    m_Model.ResetEntries();
    // Counting map entries would miss names that share a day, so a text counts as its commas plus
    // one. 75 names are 25 for each of the three years.
    int names = 0;
    for (const auto& [day, text] : m_Model.GetHolidays())
        names += 1 + static_cast<int>(std::count(static_cast<const wchar_t*>(text),
                                                 static_cast<const wchar_t*>(text) + text.GetLength(), L','));
    EXPECT_EQ(names, 75);
    EXPECT_NE(m_Model.GetHolidays().find(DayNumber(2025, 1, 1)), m_Model.GetHolidays().end());
    EXPECT_NE(m_Model.GetHolidays().find(DayNumber(2027, 12, 31)), m_Model.GetHolidays().end());

    // A copy, so the comparison below has the state before the second add. 2026 is already among
    // the three years, and adding it again must not append a name to a day that has it.
    const CCalendarModel::HolidayMap before = m_Model.GetHolidays();
    m_Model.AddHolidays(2026);
    EXPECT_EQ(m_Model.GetHolidays(), before);
}
