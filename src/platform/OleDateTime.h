#pragma once
// The program's date value: an automation date, days since 1899-12-30 00:00 with the
// time of day as the fraction, and a status (valid, invalid or null). Before day 0 the
// whole part counts days backwards while the fraction still adds the time of day, so
// 1899-12-29 12:00 is -1.5; arithmetic and ordering work on the continuous reading.
// A date that is not valid stays so through arithmetic and never formats as a date.

#include "platform/CString.h"
#include "platform/OleDateTimeSpan.h"
#include "platform/WinTypes.h"

#include <ctime>

using DATE = double;

class CArchive;

class COleDateTime
{
public:
    enum DateTimeStatus
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    // Day 0 (1899-12-30 00:00), valid.
    COleDateTime() = default;
    // Valid when the day lies in the years 100 to 9999, else invalid.
    explicit COleDateTime(DATE dtSrc);
    // Local time of the moment; invalid when it has no local time.
    explicit COleDateTime(std::time_t timeSrc);
    // Valid only for a real date and time of the years 100 to 9999 (no 02-30, no 24:00).
    COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);

    // The local time now in whole seconds, from the source SetCurrentTimeSource installed,
    // else from the system.
    static COleDateTime GetCurrentTime();

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // Each answers 0 when the date became valid, 1 otherwise.
    int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
    int SetDate(int nYear, int nMonth, int nDay);
    int SetTime(int nHour, int nMin, int nSec);

    // Parts rounded to the nearest second; -1 for a date that is not valid.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday ... 7 = Saturday
    int GetDayOfYear() const; // 1 = January 1st

    // strftime forms in the classic locale ("%d.%m.%Y", "%H:%M:%S", "%A" ...).
    // A null date gives the empty text, an invalid one "Invalid DateTime".
    CString Format(LPCTSTR pFormat) const;

    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span) { return *this = *this + span; }
    COleDateTime& operator-=(const COleDateTimeSpan& span) { return *this = *this - span; }
    COleDateTimeSpan operator-(const COleDateTime& date) const;

    // Equal: same status and, for valid dates, within half a second; two invalid dates
    // are never equal, two null dates are. Ordering answers false unless both are valid.
    bool operator==(const COleDateTime& date) const;
    bool operator!=(const COleDateTime& date) const { return !(*this == date); }
    bool operator<(const COleDateTime& date) const;
    bool operator>(const COleDateTime& date) const { return date < *this; }
    bool operator<=(const COleDateTime& date) const;
    bool operator>=(const COleDateTime& date) const { return date <= *this; }

    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;

private:
    struct Parts;
    bool GetParts(Parts& parts) const;
    static COleDateTime WithStatus(DateTimeStatus status);
};

// Archive form: the status as LONG, then the day number as double. Loading turns an
// unknown status, or a valid one over a day number outside the range, into invalid.
CArchive& operator<<(CArchive& ar, const COleDateTime& date);
CArchive& operator>>(CArchive& ar, COleDateTime& date);

// Where GetCurrentTime reads the time: the program's clock installs itself, so that a
// clock a test moves moves every "now" with it. Null: the system's time. Any thread.
void SetCurrentTimeSource(COleDateTime (*source)());
