#include "model/ClockDate.h"

#include "foundation/system/dates/CalendarDays.h"
#include "foundation/system/jobs/Clock.h"

COleDateTime CurrentClockDate()
{
    const CLocalTime now = GetClock().GetLocalNow();
    return COleDateTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

COleDateTime CurrentClockDay()
{
    COleDateTime today = CurrentClockDate();
    TruncateToDate(today);
    return today;
}
