#pragma once
// A length of time in days, with the same status as a date: a span computed from a
// date that is not valid is itself invalid or null, so the status travels on.

#include "platform/WinTypes.h"

// Dates and spans count as equal within half a second, and whole units are rounded
// by half a second, because day fractions rarely hold a second exactly.
constexpr double HalfSecondInDays = 0.5 / (24.0 * 60.0 * 60.0);

// The longest span two dates of the valid range can have (year 100 to year 9999).
constexpr double MaxDaysInSpan = 3615897.0;

class COleDateTimeSpan
{
public:
    enum DateTimeSpanStatus
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    COleDateTimeSpan() = default;
    COleDateTimeSpan(double dblSpanSrc);
    COleDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs);

    void SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs);
    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeSpanStatus status) { m_status = status; }

    // Whole units, rounded by half a second away from zero, then cut toward zero.
    double GetTotalDays() const;
    double GetTotalHours() const;
    double GetTotalMinutes() const;
    double GetTotalSeconds() const;
    // The parts below the next unit; negative for a negative span.
    LONG GetDays() const;
    LONG GetHours() const;
    LONG GetMinutes() const;
    LONG GetSeconds() const;

    // A null operand gives a null result, else an invalid one gives an invalid result.
    COleDateTimeSpan operator+(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-() const;
    COleDateTimeSpan& operator+=(const COleDateTimeSpan& other) { return *this = *this + other; }
    COleDateTimeSpan& operator-=(const COleDateTimeSpan& other) { return *this = *this - other; }

    // Equal: same status and, for valid spans, within half a second; two invalid
    // spans are never equal. Ordering answers false unless both spans are valid.
    bool operator==(const COleDateTimeSpan& other) const;
    bool operator!=(const COleDateTimeSpan& other) const { return !(*this == other); }
    bool operator<(const COleDateTimeSpan& other) const;
    bool operator>(const COleDateTimeSpan& other) const { return other < *this; }
    bool operator<=(const COleDateTimeSpan& other) const;
    bool operator>=(const COleDateTimeSpan& other) const { return other <= *this; }

    double m_span = 0.0;
    DateTimeSpanStatus m_status = valid;

private:
    static COleDateTimeSpan WithStatus(DateTimeSpanStatus status);
    void CheckRange();
};
