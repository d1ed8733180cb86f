/*
 * Compares two date values with a tolerance: the statuses decide first, and only two valid dates
 * get as far as their numbers.
 */
#include "model/XmlFields.h"

namespace
{
// Half a second in days.
constexpr double HalfSecond = 5.787037037037037e-6;
} // namespace

BOOL DateValuesDiffer(const COleDateTime& a, const COleDateTime& b)
{
    if (a.GetStatus() != b.GetStatus())
        return TRUE;
    // Two invalid dates still count as different, whereas two null dates are equal.
    if (a.GetStatus() == COleDateTime::invalid)
        return TRUE;
    if (a.GetStatus() == COleDateTime::null)
        return FALSE;
    return (b.m_dt > a.m_dt - HalfSecond && b.m_dt < a.m_dt + HalfSecond) ? FALSE : TRUE;
}
