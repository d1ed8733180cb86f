/*
 * Reduces OLE dates to whole days, steps them by days or months, and turns month and weekday
 * numbers into names in the loaded language. Day steps pass through DateOnly before and after the
 * addition, so a result carries no time of day and an invalid input comes out invalid. Names come
 * from one bounds-checked lookup over paired German and English tables. Both tables of a pair must
 * keep the same order, January first and Monday first, because one index serves both.
 */
#include "calendar/CalendarDates.h"

#include "foundation/system/dates/DateArithmetic.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ClockDate.h"

#include <array>

namespace
{
using NameTable = std::array<const wchar_t*, 12>;
using DayTable = std::array<const wchar_t*, 7>;

const NameTable GermanMonths = {L"Januar", L"Februar", L"März",      L"April",   L"Mai",      L"Juni",
                                L"Juli",   L"August",  L"September", L"Oktober", L"November", L"Dezember"};
const NameTable EnglishMonths = {L"January", L"February", L"March",     L"April",   L"May",      L"June",
                                 L"July",    L"August",   L"September", L"October", L"November", L"December"};
const NameTable GermanShortMonths = {L"Jan", L"Feb", L"Mär", L"Apr", L"Mai", L"Jun",
                                     L"Jul", L"Aug", L"Sep", L"Okt", L"Nov", L"Dez"};
const NameTable EnglishShortMonths = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                      L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
const DayTable GermanDays = {L"Montag",  L"Dienstag", L"Mittwoch", L"Donnerstag",
                             L"Freitag", L"Samstag",  L"Sonntag"};
const DayTable EnglishDays = {L"Monday", L"Tuesday",  L"Wednesday", L"Thursday",
                              L"Friday", L"Saturday", L"Sunday"};
const DayTable GermanShortDays = {L"Mo", L"Di", L"Mi", L"Do", L"Fr", L"Sa", L"So"};
const DayTable EnglishShortDays = {L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat", L"Sun"};

// A default-constructed COleDateTime counts as valid (30 December 1899), so the status has to be
// set explicitly.
COleDateTime InvalidDate()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}

template <class TTable> CString NameOf(const TTable& german, const TTable& english, int index)
{
    // Checked before the cast to size_t. Month 0 arrives here as -1 and month 13 as 12, and both
    // give the empty text.
    if (index < 0 || index >= static_cast<int>(german.size()))
        return CString();
    return IsGermanLanguage() ? german[static_cast<size_t>(index)] : english[static_cast<size_t>(index)];
}
} // namespace

COleDateTime GetCalendarToday()
{
    return CurrentClockDay();
}

COleDateTime DateOnly(const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid)
        return InvalidDate();
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

// Example across the zero day: -1.75 is 29 December 1899, 18:00. Adding 2 to the raw value gives
// 0.25, which is still 30 December; the day part gives -1 + 2 = 1, the correct 31 December.
COleDateTime AddDays(const COleDateTime& date, int n)
{
    if (date.GetStatus() != COleDateTime::valid)
        return InvalidDate();
    // Dates before 30 December 1899 carry a positive fraction below a negative day, so
    // the days are counted on the day part alone, which has no fraction at 00:00.
    return DateOnly(COleDateTime(DateOnly(date).m_dt + n));
}

COleDateTime AddMonthsToDate(const COleDateTime& date, int n)
{
    return DateOnly(AddMonths(date, n));
}

bool IsSameDay(const COleDateTime& first, const COleDateTime& second)
{
    return first.GetYear() == second.GetYear() && first.GetMonth() == second.GetMonth() &&
           first.GetDay() == second.GetDay();
}

int GetWeekdayIndex(const COleDateTime& date)
{
    // GetDayOfWeek counts Sunday as 1 to Saturday as 7 and is negative on failure. The shift by 5
    // modulo 7 maps Monday 2 to 0, Saturday 7 to 5 and Sunday 1 to 6.
    const int weekday = date.GetDayOfWeek();
    if (weekday < 1)
        return 4;
    return (weekday + 5) % 7;
}

CString GetMonthName(int month)
{
    return NameOf(GermanMonths, EnglishMonths, month - 1);
}

CString GetMonthShortName(int month)
{
    return NameOf(GermanShortMonths, EnglishShortMonths, month - 1);
}

CString GetWeekdayName(int weekday)
{
    return NameOf(GermanDays, EnglishDays, weekday);
}

CString GetWeekdayShortName(int weekday)
{
    return NameOf(GermanShortDays, EnglishShortDays, weekday);
}

CString LangText(const CString& german, const CString& english)
{
    return IsGermanLanguage() ? german : english;
}

CString SingleLine(const CString& text)
{
    CString line = text;
    // The pair goes first, so a Windows line break becomes one blank and not two.
    line.Replace(L"\r\n", L" ");
    line.Replace(L'\r', L' ');
    line.Replace(L'\n', L' ');
    line.Replace(L'\t', L' ');
    line.Trim(L' ');
    return line;
}
