#pragma once
// A range of whole days from a start to an end date, with its intersection, day and
// month counts and text. A range whose start or end is not valid is empty.

#include "platform/Object.h"
#include "platform/OleDateTime.h"

class CDateRange : public CObject
{
    DECLARE_DYNAMIC(CDateRange)

public:
    // The empty range: both dates invalid.
    CDateRange();
    CDateRange(const COleDateTime& start, const COleDateTime& end);
    CDateRange(const CDateRange& other);

    virtual COleDateTime GetEnd() const;
    virtual void SetEnd(const COleDateTime& end);
    virtual COleDateTime GetStart() const;
    virtual void SetStart(const COleDateTime& start);

    // The days both ranges hold; the empty range when they share none.
    CDateRange GetCommonRange(const CDateRange& other) const;
    int GetCommonDays(const CDateRange& other) const;
    int GetCommonMonths(const CDateRange& other) const;
    // The days from start to end, both counted; 0 for an empty range.
    int GetDayCount() const;
    // The calendar months the range touches; 0 for an empty range.
    int GetMonthCount() const;
    // Start and end as FormatDate writes them, joined by "-".
    CString ToString() const;

private:
    COleDateTime m_End;
    COleDateTime m_Start;
};
