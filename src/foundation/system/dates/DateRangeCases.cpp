/*
 * Holds the expected results for date order, range counts, range texts and month moves as constant
 * tables, and hands them out as spans. Dates are stored as three plain numbers and become
 * COleDateTime values when a check calls DateOfCase. The spans point straight at the tables, which
 * live as long as the program, so callers may keep them.
 */
#include "foundation/system/dates/DateRangeCases.h"

namespace
{
constexpr CaseDate kDefaultDate = {0, 0, 0};
constexpr CaseDate kInvalidDate = {-1, 0, 0};
// Fills the other range where a count does not use it. It becomes an ordinary empty range there,
// so it has to stay a value DateOfCase can turn into a date.
constexpr CaseDate kNone = kInvalidDate;

// The default date and an invalid date both rank as older than a real date, and two equal entries
// are not older than each other.
const IsOlderCase kDateIsOlder[] = {
    {{2015, 1, 1}, {2016, 1, 1}, TRUE, L"IsOlder(1.1.2015, 1.1.2016) sollte TRUE ergeben."},
    {kDefaultDate, {2016, 1, 1}, TRUE, L"IsOlder(Standarddatum, 1.1.2016) sollte TRUE ergeben."},
    {{2015, 1, 1}, kDefaultDate, FALSE, L"IsOlder(1.1.2015, Standarddatum) sollte FALSE ergeben."},
    {kDefaultDate, kDefaultDate, FALSE, L"IsOlder(Standarddatum, Standarddatum) sollte FALSE ergeben."},
    {kInvalidDate, {2016, 1, 1}, TRUE, L"IsOlder(ungültiges Datum, 1.1.2016) sollte TRUE ergeben."},
    {{2015, 1, 1}, kInvalidDate, FALSE, L"IsOlder(1.1.2015, ungültiges Datum) sollte FALSE ergeben."},
    {kInvalidDate, kInvalidDate, FALSE, L"IsOlder(ungültiges Datum, ungültiges Datum) sollte FALSE ergeben."},
};

// The failure texts repeat dates and expected number by hand, so a changed row needs its text
// changed too. The first two rows show the difference between distance and count: 364 days apart,
// 365 days held. The 266 days run from 10 April to 31 December: 21 in April and 245 in the months
// after it.
const RangeCountCase kDateRageCommon[] = {
    {RangeCount::WholeDaysBetweenEnds,
     {2022, 1, 1},
     {2022, 12, 31},
     kNone,
     kNone,
     364,
     L"Berechnung 1.1.2022 zu 31.12.2022 sollte 364 Tage Abstand ergeben. Ergebnis ist aber "},
    {RangeCount::DayCount,
     {2022, 1, 1},
     {2022, 12, 31},
     kNone,
     kNone,
     365,
     L"Berechnung 1.1.2022 zu 31.12.2022 sollte 365 Tage ergeben. Ergebnis ist aber "},
    {RangeCount::CommonDays,
     {2022, 1, 1},
     {2022, 12, 31},
     {2022, 2, 1},
     {2022, 2, 1},
     1,
     L"Berechnung 1.1.2022 zu 31.12.2022 und 1.2.2022 zu 1.2.2022 sollte 1 gemeinsamen Tag ergeben. "
     L"Ergebnis ist aber "},
    {RangeCount::CommonDays,
     {2022, 1, 1},
     {2022, 12, 31},
     {2022, 4, 10},
     {2023, 3, 31},
     266,
     L"Berechnung 1.1.2022 zu 31.12.2022 und 10.4.2022 zu 31.3.2023 sollte 266 gemeinsame Tage ergeben. "
     L"Ergebnis ist aber "},
};

// The shared range is 2015-01-01 to 2015-03-01. It touches three months, March by a single day,
// and holds 31 + 28 + 1 = 60 days.
const RangeCountCase kDateRangeCommonMonth[] = {
    {RangeCount::CommonMonths,
     {2015, 1, 1},
     {2016, 1, 1},
     {2015, 1, 1},
     {2015, 3, 1},
     3,
     L"Berechnung 1.1.2015 zu 1.1.2016 und 1.1.2015 zu 1.3.2015 sollte 3 gemeinsame Monate ergeben. "
     L"Ergebnis ist aber "},
    {RangeCount::CommonDays,
     {2015, 1, 1},
     {2016, 1, 1},
     {2015, 1, 1},
     {2015, 3, 1},
     60,
     L"Berechnung 1.1.2015 zu 1.1.2016 und 1.1.2015 zu 1.3.2015 sollte 60 gemeinsame Tage ergeben. "
     L"Ergebnis ist aber "},
};

const RangeCountCase kDateRangeDays[] = {
    {RangeCount::DayCount,
     {2015, 1, 1},
     {2016, 1, 1},
     kNone,
     kNone,
     366,
     L"Berechnung 1.1.2015 zu 1.1.2016 sollte 366 Tage ergeben. Ergebnis ist aber "},
    {RangeCount::DayCount,
     {2015, 1, 1},
     {2015, 1, 3},
     kNone,
     kNone,
     3,
     L"Berechnung 1.1.2015 zu 3.1.2015 sollte 3 Tage ergeben. Ergebnis ist aber "},
    {RangeCount::DayCount,
     kInvalidDate,
     {2015, 1, 3},
     kNone,
     kNone,
     0,
     L"Berechnung ungültiges Datum zu 3.1.2015 sollte 0 Tage ergeben. Ergebnis ist aber "},
};

// Twelve months of 2015 and January 2016, which the range touches by its first day.
const RangeCountCase kDateRangeMonth[] = {
    {RangeCount::MonthCount,
     {2015, 1, 1},
     {2016, 1, 1},
     kNone,
     kNone,
     13,
     L"Berechnung 1.1.2015 zu 1.1.2016 sollte 13 Monate ergeben. Ergebnis ist aber "},
};

// The last row has an invalid end. Its text is the same in all three forms because FormatDate
// writes an invalid date without asking the locale.
const RangeTextCase kDatumsreihe[] = {
    {{2022, 1, 1},
     {2022, 3, 31},
     {L"01.01.2022-31.03.2022", L"01/01/2022-31/03/2022", L"1/1/2022-3/31/2022"}},
    {{2022, 4, 1},
     {2022, 6, 30},
     {L"01.04.2022-30.06.2022", L"01/04/2022-30/06/2022", L"4/1/2022-6/30/2022"}},
    {{2022, 4, 1},
     kInvalidDate,
     {L"01.04.2022-ää.ää.ääää", L"01/04/2022-ää.ää.ääää", L"4/1/2022-ää.ää.ääää"}},
};

// A day the target month lacks becomes that month's last day: 31 January plus one month is 28
// February in 2023 and 29 February in 2020. Reports number these cases from 1 in reading order,
// left to right, so case 4 is 31 March 2023 minus one month.
const MonthMoveCase kMonatPlusMinus[] = {
    {{2023, 1, 31}, 1, false, {2023, 2, 28}}, {{2023, 6, 15}, 12, false, {2024, 6, 15}},
    {{2020, 1, 31}, 1, false, {2020, 2, 29}}, {{2023, 3, 31}, 1, true, {2023, 2, 28}},
    {{2023, 5, 10}, 12, true, {2022, 5, 10}},
};
} // namespace

COleDateTime DateOfCase(const CaseDate& date)
{
    if (date.year == 0)
        return COleDateTime();
    if (date.year < 0)
    {
        // A fresh COleDateTime is the valid default date, as returned for year 0; the status alone
        // makes this one invalid.
        COleDateTime invalid;
        invalid.SetStatus(COleDateTime::invalid);
        return invalid;
    }
    return COleDateTime(date.year, date.month, date.day, 0, 0, 0);
}

// The span takes its length from the array, so a row added to a table is picked up without a
// change here.
std::span<const IsOlderCase> DateIsOlderCases()
{
    return kDateIsOlder;
}
std::span<const RangeCountCase> DateRageCommonCases()
{
    return kDateRageCommon;
}
std::span<const RangeCountCase> DateRangeCommonMonthCases()
{
    return kDateRangeCommonMonth;
}
std::span<const RangeCountCase> DateRangeDaysCases()
{
    return kDateRangeDays;
}
std::span<const RangeCountCase> DateRangeMonthCases()
{
    return kDateRangeMonth;
}
std::span<const RangeTextCase> DatumsreiheCases()
{
    return kDatumsreihe;
}
std::span<const MonthMoveCase> MonatPlusMinusCases()
{
    return kMonatPlusMinus;
}
