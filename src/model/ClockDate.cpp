/*
 * The day is the clock's date with its time cut off in place: 14:30 becomes 00:00.
 */
#include "model/ClockDate.h"

#include "foundation/system/dates/CalendarDays.h"
#include "foundation/system/jobs/Clock.h"

COleDateTime CurrentClockDate()
{
    return COleDateTime::GetCurrentTime();
}

COleDateTime CurrentClockDay()
{
    COleDateTime today = CurrentClockDate();
    TruncateToDate(today);
    return today;
}
