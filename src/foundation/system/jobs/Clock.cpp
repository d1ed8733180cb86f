#include "foundation/system/jobs/Clock.h"

#include "platform/OleDateTime.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace
{
class CSystemClock : public IClock
{
public:
    ULONGLONG GetTick() const override
    {
        using namespace std::chrono;
        return static_cast<ULONGLONG>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }

    CLocalTime GetLocalNow() const override
    {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const std::time_t seconds = system_clock::to_time_t(now);
        // Taken apart once a second: the records a reconciliation makes ask for the
        // time thousands of times. localtime_r reads the time zone only once, and the
        // program never sets another, so a second's fields stay what they were.
        thread_local std::time_t lastSeconds = -1;
        thread_local std::tm local{};
        if (seconds != lastSeconds)
        {
            local = std::tm{};
            localtime_r(&seconds, &local);
            lastSeconds = seconds;
        }
        CLocalTime result;
        result.year = local.tm_year + 1900;
        result.month = local.tm_mon + 1;
        result.day = local.tm_mday;
        result.hour = local.tm_hour;
        result.minute = local.tm_min;
        result.second = local.tm_sec;
        result.millisecond =
            static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
        return result;
    }
};

// Constant-initialised, so the job list may ask for the time during static initialisation.
constinit std::atomic<IClock*> g_installedClock{nullptr};

IClock& SystemClock()
{
    static CSystemClock clock;
    return clock;
}

COleDateTime ClockNow()
{
    const CLocalTime now = GetClock().GetLocalNow();
    return COleDateTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

// Every date's "now" comes from the installed clock too.
[[maybe_unused]] const bool currentTimeFromClock = (SetCurrentTimeSource(&ClockNow), true);
} // namespace

IClock& GetClock()
{
    IClock* clock = g_installedClock.load(std::memory_order_acquire);
    return clock ? *clock : SystemClock();
}

void SetClock(IClock* clock)
{
    g_installedClock.store(clock, std::memory_order_release);
}
