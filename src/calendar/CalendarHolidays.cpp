// The public holidays and church days the calendar names, from Easter Sunday, the first
// Sunday of Advent and fixed days.

#include "calendar/CalendarModel.h"

#include "foundation/system/dates/Holidays.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/OleDateTimeSpan.h"

namespace
{
enum class Base
{
    Easter,
    Advent,
    Fixed
};

struct HolidayRow
{
    UINT nameId;
    Base base;
    // Days from the base, or month and day of a fixed row.
    int offsetOrMonth;
    int day;
};

// In the order the names are added: it decides the order of two names on one day.
constexpr HolidayRow HolidayRows[] = {
    {19513, Base::Easter, 0, 0},   {19512, Base::Easter, 1, 0},   {19523, Base::Easter, -2, 0},
    {19522, Base::Easter, -48, 0}, {19511, Base::Fixed, 11, 1},   {19521, Base::Easter, 50, 0},
    {19510, Base::Fixed, 12, 31},  {19520, Base::Fixed, 10, 3},   {19519, Base::Easter, 49, 0},
    {19518, Base::Fixed, 8, 15},   {19517, Base::Easter, 39, 0},  {19509, Base::Easter, -46, 0},
    {19516, Base::Fixed, 12, 26},  {19515, Base::Fixed, 12, 25},  {19508, Base::Fixed, 10, 31},
    {19514, Base::Fixed, 12, 24},  {19502, Base::Advent, 0, 0},   {19503, Base::Advent, 7, 0},
    {19504, Base::Advent, 14, 0},  {19505, Base::Advent, 21, 0},  {19501, Base::Advent, -11, 0},
    {19500, Base::Easter, 60, 0},  {19506, Base::Fixed, 1, 1},    {19507, Base::Fixed, 1, 6},
    // Tag der Arbeit, a public holiday throughout Germany.
    {19524, Base::Fixed, 5, 1},
};

COleDateTime HolidayDate(const CFeiertag& feasts, const HolidayRow& row)
{
    switch (row.base)
    {
    case Base::Easter:
        return feasts.GetEasterSunday() + COleDateTimeSpan(row.offsetOrMonth, 0, 0, 0);
    case Base::Advent:
        return feasts.GetFirstAdvent() + COleDateTimeSpan(row.offsetOrMonth, 0, 0, 0);
    case Base::Fixed:
        break;
    }
    return COleDateTime(feasts.GetYear(), row.offsetOrMonth, row.day, 0, 0, 0);
}
} // namespace

void CCalendarModel::AddHolidays(int year)
{
    const CFeiertag feasts(year);
    for (const HolidayRow& row : HolidayRows)
        AddHoliday(HolidayDate(feasts, row), LoadResString(row.nameId));
}
