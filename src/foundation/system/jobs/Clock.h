#pragma once
// The one source of time for the job list, the log and the dates, so tests can
// move time on without waiting.

#include "platform/WinTypes.h"

struct CLocalTime
{
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class IClock
{
public:
    virtual ~IClock() = default;
    // Milliseconds since an arbitrary fixed start; never goes backwards.
    virtual ULONGLONG GetTick() const = 0;
    // The wall-clock time in the user's time zone.
    virtual CLocalTime GetLocalNow() const = 0;
};

// The installed clock; the system clock until SetClock installs another.
IClock& GetClock();
// Installs a clock that outlives its use; null restores the system clock.
void SetClock(IClock* clock);

inline ULONGLONG CurrentTick()
{
    return GetClock().GetTick();
}
