/*
 * Holds a length of time as one double of days and derives whole units and remainders from it on
 * request. Both value constructors and SetDateTimeSpan pass through CheckRange, and arithmetic
 * builds its results with the same constructor, so a result that is too long turns invalid. Null
 * and invalid operands are settled before any number is used.
 */
#include "platform/OleDateTimeSpan.h"

#include <cmath>

namespace
{
// Adds half a second away from zero and cuts toward zero, so 23:59:59.6 counts as a day.
double WholeUnits(double days, double unitsPerDay)
{
    const double rounded = days + (days < 0 ? -HalfSecondInDays : HalfSecondInDays);
    return std::trunc(rounded * unitsPerDay);
}
} // namespace

COleDateTimeSpan::COleDateTimeSpan(double dblSpanSrc) : m_span(dblSpanSrc)
{
    CheckRange();
}

COleDateTimeSpan::COleDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
{
    SetDateTimeSpan(lDays, nHours, nMins, nSecs);
}

void COleDateTimeSpan::SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
{
    // Parts may exceed their unit or be negative: 0 days and 36 hours give 1.5. The double
    // divisors keep the fractions.
    m_span = lDays + nHours / 24.0 + nMins / (24.0 * 60.0) + nSecs / (24.0 * 60.0 * 60.0);
    // Must come before CheckRange, which can only turn a span invalid and would leave an old
    // status standing.
    m_status = valid;
    CheckRange();
}

void COleDateTimeSpan::CheckRange()
{
    // NaN fails both comparisons, so it needs the isfinite test.
    if (!std::isfinite(m_span) || m_span < -MaxDaysInSpan || m_span > MaxDaysInSpan)
    {
        m_span = 0.0;
        m_status = invalid;
    }
}

COleDateTimeSpan COleDateTimeSpan::WithStatus(DateTimeSpanStatus status)
{
    COleDateTimeSpan span;
    span.m_status = status;
    return span;
}

double COleDateTimeSpan::GetTotalDays() const
{
    return WholeUnits(m_span, 1.0);
}
double COleDateTimeSpan::GetTotalHours() const
{
    return WholeUnits(m_span, 24.0);
}
double COleDateTimeSpan::GetTotalMinutes() const
{
    return WholeUnits(m_span, 24.0 * 60.0);
}
double COleDateTimeSpan::GetTotalSeconds() const
{
    return WholeUnits(m_span, 24.0 * 60.0 * 60.0);
}

LONG COleDateTimeSpan::GetDays() const
{
    return static_cast<LONG>(GetTotalDays());
}
LONG COleDateTimeSpan::GetHours() const
{
    // The total is rounded before the remainder is taken, so the parts agree: 23:59:59.6 gives 1
    // day and 0 hours. fmod keeps the sign, so -1.5 days gives -36 hours in total and -12 here.
    return static_cast<LONG>(std::fmod(GetTotalHours(), 24.0));
}
LONG COleDateTimeSpan::GetMinutes() const
{
    return static_cast<LONG>(std::fmod(GetTotalMinutes(), 60.0));
}
LONG COleDateTimeSpan::GetSeconds() const
{
    return static_cast<LONG>(std::fmod(GetTotalSeconds(), 60.0));
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const
{
    // Null outranks invalid, as it does for dates.
    if (m_status == null || other.m_status == null)
        return WithStatus(null);
    if (m_status == invalid || other.m_status == invalid)
        return WithStatus(invalid);
    return COleDateTimeSpan(m_span + other.m_span);
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const
{
    return *this + (-other);
}

COleDateTimeSpan COleDateTimeSpan::operator-() const
{
    // Passing the status on lets both subtraction operators rely on addition alone.
    if (m_status != valid)
        return WithStatus(m_status);
    return COleDateTimeSpan(-m_span);
}

bool COleDateTimeSpan::operator==(const COleDateTimeSpan& other) const
{
    if (m_status != other.m_status)
        return false;
    if (m_status == valid)
        return std::fabs(m_span - other.m_span) < HalfSecondInDays;
    // Reached with equal statuses that are not valid: two nulls match, two invalid spans do not.
    return m_status == null;
}

bool COleDateTimeSpan::operator<(const COleDateTimeSpan& other) const
{
    // Exact comparison, with no half-second tolerance.
    return m_status == valid && other.m_status == valid && m_span < other.m_span;
}

bool COleDateTimeSpan::operator<=(const COleDateTimeSpan& other) const
{
    return m_status == valid && other.m_status == valid && m_span <= other.m_span;
}
