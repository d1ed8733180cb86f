/*
 * Keeps a start and an end date and works out intersection, counts and text from them on request,
 * so a change by a setter shows in the next call. The common counts build the shared range first
 * and then count it, which is how ranges without a shared day come out as 0. Validity is tested
 * when a result is calculated, not when a date is set.
 */
#include "foundation/system/dates/DateRange.h"

#include "foundation/system/dates/CalendarDays.h"
#include "foundation/system/dates/DateArithmetic.h"
#include "foundation/system/dates/DateTexts.h"
#include "foundation/text/patterns/MarkerPatterns.h"

IMPLEMENT_DYNAMIC(CDateRange, CObject)

namespace
{
COleDateTime InvalidDate()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}

bool IsValid(const COleDateTime& date)
{
    return date.GetStatus() == COleDateTime::valid;
}

COleDateTime DayOf(COleDateTime date)
{
    TruncateToDate(date);
    return date;
}
} // namespace

CDateRange::CDateRange() : m_End(InvalidDate()), m_Start(InvalidDate()) {}

CDateRange::CDateRange(const COleDateTime& start, const COleDateTime& end) : m_End(end), m_Start(start) {}

CDateRange::CDateRange(const CDateRange& other) : CObject(), m_End(other.GetEnd()), m_Start(other.GetStart())
{
}

COleDateTime CDateRange::GetEnd() const
{
    return m_End;
}

void CDateRange::SetEnd(const COleDateTime& end)
{
    m_End = end;
}

COleDateTime CDateRange::GetStart() const
{
    return m_Start;
}

void CDateRange::SetStart(const COleDateTime& start)
{
    m_Start = start;
}

CDateRange CDateRange::GetCommonRange(const CDateRange& other) const
{
    if (!IsValid(m_Start) || !IsValid(m_End) || !IsValid(other.m_Start) || !IsValid(other.m_End))
        return CDateRange();
    // The later start and the earlier end bound the shared days. If they are equal, the ranges
    // share one day, which still makes a range.
    COleDateTime start = m_Start;
    if (other.m_Start > start)
        start = other.m_Start;
    COleDateTime end = m_End;
    if (other.m_End < end)
        end = other.m_End;
    if (start > end)
        return CDateRange();
    return CDateRange(start, end);
}

int CDateRange::GetCommonDays(const CDateRange& other) const
{
    return GetCommonRange(other).GetDayCount();
}

int CDateRange::GetCommonMonths(const CDateRange& other) const
{
    return GetCommonRange(other).GetMonthCount();
}

int CDateRange::GetDayCount() const
{
    if (!IsValid(m_Start) || !IsValid(m_End))
        return 0;
    // The difference leaves out one of the two end days, hence the 1: 2015-01-01 and 2015-01-03
    // lie 2 days apart and count as 3.
    return static_cast<int>((m_End - m_Start).GetTotalDays()) + 1;
}

int CDateRange::GetMonthCount() const
{
    if (!IsValid(m_Start) || !IsValid(m_End))
        return 0;
    const COleDateTime lastDay = DayOf(m_End);
    int count = 0;
    // After the last month a date can hold no next month can be built: the count ends there.
    for (COleDateTime month = m_Start; IsValid(month); month = GetFirstOfNextMonth(month))
    {
        // The loop visits the start itself and then the first of each following month: 2015-01-15
        // to 2015-02-03 counts 15 January and 1 February, and 1 March ends it. Times are cut off
        // so that a start later in the day than the end still counts its month.
        const COleDateTime day = DayOf(month);
        if (!(day < lastDay || day == lastDay))
            break;
        ++count;
    }
    return count;
}

CString CDateRange::ToString() const
{
    return FormatStr2(L"%1-%2", FormatDate(m_Start), FormatDate(m_End), false);
}
