#pragma once
// A clock that only moves when the test says so, and a user-interface loop whose
// round is "advance the clock by one timer period, then call the tick".

#include "foundation/system/jobs/Clock.h"
#include "foundation/system/jobs/UiLoop.h"
#include "foundation/system/jobs/UiThread.h"

#include <atomic>
#include <functional>

class CFakeClock : public IClock
{
public:
    // Goes on from the present tick of the clock it replaces: a job queued before the test
    // installed it keeps its distance to its due time instead of being due at once (or
    // never), however short or long a time the machine has been running.
    CFakeClock() : m_tick(CurrentTick()) { SetClock(this); }
    ~CFakeClock() override { SetClock(nullptr); }

    ULONGLONG GetTick() const override { return m_tick.load(); }
    CLocalTime GetLocalNow() const override { return m_localNow; }

    void Advance(ULONGLONG milliseconds) { m_tick += milliseconds; }
    void SetLocalNow(const CLocalTime& now) { m_localNow = now; }

private:
    std::atomic<ULONGLONG> m_tick;
    CLocalTime m_localNow;
};

class CFakeUiLoop : public IUiLoop
{
public:
    CFakeUiLoop(CFakeClock& clock, std::function<void()> tick, ULONGLONG period = 100)
        : m_clock(clock), m_tick(std::move(tick)), m_period(period)
    {
        SetUiLoop(this);
    }
    ~CFakeUiLoop() override { SetUiLoop(nullptr); }

    int RunOnce() override
    {
        ++m_rounds;
        m_clock.Advance(m_period);
        if (m_tick)
            m_tick();
        return 0;
    }

    int Rounds() const { return m_rounds; }

private:
    CFakeClock& m_clock;
    std::function<void()> m_tick;
    ULONGLONG m_period;
    int m_rounds = 0;
};

// Makes the test's thread the user-interface thread for the scope.
class CUiThreadScope
{
public:
    CUiThreadScope() { SetUiThread(); }
    ~CUiThreadScope() { ClearUiThread(); }
};
