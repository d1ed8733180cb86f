/*
 * Converts between calendar parts and a day number with a fraction, and does arithmetic and
 * comparison on that number. Setting a date checks the parts, turns them into a day number and a
 * second of the day, and stores both as one double; reading goes back through GetParts, which the
 * getters and Format share. Stored values before day 0 are not monotonic, so calculations first go
 * through ContinuousFromDate, and results are stored again through DateFromContinuous. Failure is
 * carried in the status rather than thrown, and the current time comes from a replaceable
 * process-wide source.
 */
#include "platform/OleDateTime.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <locale>
#include <sstream>

namespace
{
constexpr long long SecondsPerDay = 24 * 60 * 60;
// Day numbers of 0100-01-01 and 9999-12-31, the first and last day a date can hold.
constexpr long long FirstValidDay = -657434;
constexpr long long LastValidDay = 2958465;
// The automation date's day 0, 1899-12-30, counted in days from 1970-01-01.
constexpr long long UnixDayOfDayZero = -25569;

bool IsLeapYear(int year)
{
    // 1900 is not a leap year, 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so it must already be known to lie in 1 to 12.
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

// Day count of the proleptic Gregorian calendar, counted in 400-year eras of 146097 days.
long long DayNumberFromCivil(int year, int month, int day)
{
    // January and February count as months 10 and 11 of the previous year, which puts the leap day
    // at the very end of a year, where it shifts no other month.
    const long long y = month <= 2 ? year - 1 : year;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long shiftedMonth = month > 2 ? month - 3 : month + 9; // March first
    // The fraction yields the days before each month counted from March: 0 for March, 31 for
    // April, 61 for May.
    const long long dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01. For 1899-12-30 the era is 4 and
    // dayOfEra 109511, so unixDay is -25569 and the result is 0.
    const long long unixDay = era * 146097 + dayOfEra - 719468;
    return unixDay - UnixDayOfDayZero;
}

// The inverse of DayNumberFromCivil, with the same eras and March-based years.
void CivilFromDayNumber(long long dayNumber, int& year, int& month, int& day)
{
    const long long z = dayNumber + UnixDayOfDayZero + 719468; // days since 0000-03-01
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing, so that the last day of a leap year does not spill
    // into the next one. Day 0 has dayOfEra 109511, and (109511 - 75 + 2 - 0) / 365 gives year 299
    // of era 4, which is 1899.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

bool IsInValidRange(DATE dt)
{
    // The bounds are one day wider and exclusive because the time of day moves the value away from
    // zero on both sides: noon on the first valid day is stored as -657434.5. NaN and infinities
    // fail the first test.
    return std::isfinite(dt) && dt > FirstValidDay - 1.0 && dt < LastValidDay + 1.0;
}

// The stored form counts whole days backwards before day 0 but adds the time of day;
// the continuous reading runs forwards everywhere, so it can be compared and added.
double ContinuousFromDate(DATE dt)
{
    if (dt >= 0)
        return dt;
    // Stored -1.5 is noon on 1899-12-29: whole days -1, fraction -0.5, so the continuous value is
    // -0.5.
    const double wholeDays = std::trunc(dt);
    return wholeDays - (dt - wholeDays);
}

DATE DateFromContinuous(double value)
{
    if (value >= 0)
        return value;
    // Rounding down keeps the time of day at zero or more: -0.25 becomes day -1 plus 0.75, stored
    // as -1.75.
    const double wholeDays = std::floor(value);
    const double timeOfDay = value - wholeDays;
    return wholeDays - timeOfDay;
}

DATE DateFromDayAndSeconds(long long dayNumber, long long secondOfDay)
{
    const double timeOfDay = static_cast<double>(secondOfDay) / SecondsPerDay;
    const double day = static_cast<double>(dayNumber);
    // Day -1 at 43200 seconds gives -1.5; adding the fraction would give -0.5, which reads as noon
    // on day 0.
    return dayNumber >= 0 ? day + timeOfDay : day - timeOfDay;
}
} // namespace

struct COleDateTime::Parts
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 0;
    int dayOfYear = 0;
};

COleDateTime::COleDateTime(DATE dtSrc) : m_dt(dtSrc)
{
    // An unusable number is replaced by day 0, so an invalid date built here holds no NaN or
    // infinity.
    if (!IsInValidRange(m_dt))
    {
        m_dt = 0.0;
        m_status = invalid;
    }
}

COleDateTime::COleDateTime(std::time_t timeSrc)
{
    std::tm local{};
    // A local year outside 100 to 9999 passes this test but is turned down by SetDateTime.
    if (localtime_r(&timeSrc, &local) == nullptr)
    {
        m_status = invalid;
        return;
    }
    // A leap second shows as second 60, which no date holds.
    SetDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                std::min(local.tm_sec, 59));
}

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

namespace
{
// Constant-initialised, so that a date asked for during static initialisation finds it.
constinit std::atomic<COleDateTime (*)()> g_currentTimeSource{nullptr};
} // namespace

void SetCurrentTimeSource(COleDateTime (*source)())
{
    // Release here pairs with acquire in GetCurrentTime, so a thread that sees the new source also
    // sees what was written before it was installed.
    g_currentTimeSource.store(source, std::memory_order_release);
}

COleDateTime COleDateTime::GetCurrentTime()
{
    // Loaded once, so the pointer tested is the pointer called even if another thread changes the
    // source in between.
    if (COleDateTime (*source)() = g_currentTimeSource.load(std::memory_order_acquire))
        return source();
    return COleDateTime(std::time(nullptr));
}

COleDateTime COleDateTime::WithStatus(DateTimeStatus status)
{
    COleDateTime date;
    date.m_status = status;
    return date;
}

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
{
    // The order matters: the month is checked before DaysInMonth uses it as an index.
    const bool isReal = nYear >= 100 && nYear <= 9999 && nMonth >= 1 && nMonth <= 12 && nDay >= 1 &&
                        nDay <= DaysInMonth(nYear, nMonth) && nHour >= 0 && nHour <= 23 && nMin >= 0 &&
                        nMin <= 59 && nSec >= 0 && nSec <= 59;
    if (!isReal)
    {
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    m_dt =
        DateFromDayAndSeconds(DayNumberFromCivil(nYear, nMonth, nDay), nHour * 3600LL + nMin * 60LL + nSec);
    // Set explicitly, because the object may have been invalid or null before.
    m_status = valid;
    return 0;
}

int COleDateTime::SetDate(int nYear, int nMonth, int nDay)
{
    return SetDateTime(nYear, nMonth, nDay, 0, 0, 0);
}

int COleDateTime::SetTime(int nHour, int nMin, int nSec)
{
    // Replaces the date part with day 0, so the value is the bare fraction: 18:00:00 is stored as
    // 0.75.
    return SetDateTime(1899, 12, 30, nHour, nMin, nSec);
}

bool COleDateTime::GetParts(Parts& parts) const
{
    // m_dt and m_status are public and can be set separately, so a valid status alone does not
    // prove the number is in range.
    if (m_status != valid || !IsInValidRange(m_dt))
        return false;
    // Rounding the whole value, not just the seconds, lets 23:59:59.7 carry into the next day's
    // 00:00:00.
    long long seconds = static_cast<long long>(std::floor(ContinuousFromDate(m_dt) * SecondsPerDay + 0.5));
    // Rounding must not carry the last second of 9999-12-31 into a year no date holds.
    seconds = std::min(seconds, (LastValidDay + 1) * SecondsPerDay - 1);
    // Integer division cuts toward zero, so negative seconds are rounded down by hand: -43200
    // gives day -1 and leaves secondOfDay at 43200, which is noon.
    const long long dayNumber =
        seconds >= 0 ? seconds / SecondsPerDay : -((-seconds + SecondsPerDay - 1) / SecondsPerDay);
    const long long secondOfDay = seconds - dayNumber * SecondsPerDay;

    CivilFromDayNumber(dayNumber, parts.year, parts.month, parts.day);
    parts.hour = static_cast<int>(secondOfDay / 3600);
    parts.minute = static_cast<int>(secondOfDay / 60 % 60);
    parts.second = static_cast<int>(secondOfDay % 60);
    // Day 0 was a Saturday.
    parts.dayOfWeek = static_cast<int>(((dayNumber + 6) % 7 + 7) % 7) + 1;
    parts.dayOfYear = static_cast<int>(dayNumber - DayNumberFromCivil(parts.year, 1, 1)) + 1;
    return true;
}

int COleDateTime::GetYear() const
{
    Parts parts;
    return GetParts(parts) ? parts.year : -1;
}

int COleDateTime::GetMonth() const
{
    Parts parts;
    return GetParts(parts) ? parts.month : -1;
}

int COleDateTime::GetDay() const
{
    Parts parts;
    return GetParts(parts) ? parts.day : -1;
}

int COleDateTime::GetHour() const
{
    Parts parts;
    return GetParts(parts) ? parts.hour : -1;
}

int COleDateTime::GetMinute() const
{
    Parts parts;
    return GetParts(parts) ? parts.minute : -1;
}

int COleDateTime::GetSecond() const
{
    Parts parts;
    return GetParts(parts) ? parts.second : -1;
}

int COleDateTime::GetDayOfWeek() const
{
    Parts parts;
    return GetParts(parts) ? parts.dayOfWeek : -1;
}

int COleDateTime::GetDayOfYear() const
{
    Parts parts;
    return GetParts(parts) ? parts.dayOfYear : -1;
}

CString COleDateTime::Format(LPCTSTR pFormat) const
{
    // Tested before GetParts, which fails alike for null and invalid dates.
    if (m_status == null)
        return CString();
    Parts parts;
    if (!GetParts(parts))
        return CString(L"Invalid DateTime");
    if (pFormat == nullptr)
        return CString();

    std::tm tm{};
    tm.tm_year = parts.year - 1900;
    tm.tm_mon = parts.month - 1;
    tm.tm_mday = parts.day;
    tm.tm_hour = parts.hour;
    tm.tm_min = parts.minute;
    tm.tm_sec = parts.second;
    // std::tm counts weekdays and days of the year from 0, while Parts counts them from 1.
    tm.tm_wday = parts.dayOfWeek - 1;
    tm.tm_yday = parts.dayOfYear - 1;

    // The classic locale keeps names and forms the same whatever locale the process runs in.
    std::wostringstream out;
    out.imbue(std::locale::classic());
    const auto& timePut = std::use_facet<std::time_put<wchar_t>>(std::locale::classic());
    const std::wstring pattern(pFormat);
    timePut.put(std::ostreambuf_iterator<wchar_t>(out), out, L' ', &tm, pattern.data(),
                pattern.data() + pattern.size());
    return CString(out.str());
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const
{
    // Null is tested first, so it wins over invalid when the operands differ.
    if (m_status == null || span.GetStatus() == COleDateTimeSpan::null)
        return WithStatus(null);
    if (m_status == invalid || span.GetStatus() == COleDateTimeSpan::invalid)
        return WithStatus(invalid);
    // Adding 0.25 to -1.5 works on -0.5 and stores -1.75, 18:00 on the same day; adding to the
    // stored form would give 06:00. A sum outside the valid range comes back invalid from the
    // constructor.
    return COleDateTime(DateFromContinuous(ContinuousFromDate(m_dt) + span.m_span));
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const
{
    // Negation keeps a span's null or invalid status, so operator+ applies its usual rules.
    return *this + (-span);
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& date) const
{
    COleDateTimeSpan span;
    if (m_status == null || date.m_status == null)
        span.SetStatus(COleDateTimeSpan::null);
    else if (m_status == invalid || date.m_status == invalid)
        span.SetStatus(COleDateTimeSpan::invalid);
    else
        span = COleDateTimeSpan(ContinuousFromDate(m_dt) - ContinuousFromDate(date.m_dt));
    return span;
}

bool COleDateTime::operator==(const COleDateTime& date) const
{
    if (m_status != date.m_status)
        return false;
    // The tolerance absorbs rounding in day fractions, where a second is about 0.0000116.
    if (m_status == valid)
        return std::fabs(ContinuousFromDate(m_dt) - ContinuousFromDate(date.m_dt)) < HalfSecondInDays;
    return m_status == null;
}

bool COleDateTime::operator<(const COleDateTime& date) const
{
    // Compares exactly, without the half-second tolerance of operator==.
    return m_status == valid && date.m_status == valid &&
           ContinuousFromDate(m_dt) < ContinuousFromDate(date.m_dt);
}

bool COleDateTime::operator<=(const COleDateTime& date) const
{
    return m_status == valid && date.m_status == valid &&
           ContinuousFromDate(m_dt) <= ContinuousFromDate(date.m_dt);
}
