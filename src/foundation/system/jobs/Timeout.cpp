/*
 * Keeps a start time and a limit but measures nothing itself: callers work out the elapsed time.
 */
#include "foundation/system/jobs/Timeout.h"

#include "foundation/system/jobs/Clock.h"

namespace
{
// Takes the program clock's local time in whole seconds, so a start carries no fraction of a
// second.
COleDateTime CurrentLocalDateTime()
{
    const CLocalTime now = GetClock().GetLocalNow();
    return COleDateTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
}
} // namespace

CTimeout::CTimeout(int nLimitSeconds) : m_Start(CurrentLocalDateTime()), m_nLimit(nLimitSeconds) {}

COleDateTime CTimeout::GetStart() const
{
    return m_Start;
}

void CTimeout::SetStart(const COleDateTime& start)
{
    m_Start = start;
}

int CTimeout::GetLimit() const
{
    return m_nLimit;
}

void CTimeout::SetLimit(int nLimitSeconds)
{
    m_nLimit = nLimitSeconds;
}
