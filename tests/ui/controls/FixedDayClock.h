#pragma once
// A clock fixed at one moment of a day, installed while it lives, so that "today" is
// known to the test.

#include "foundation/system/jobs/Clock.h"

class CFixedDayClock : public IClock
{
public:
    CFixedDayClock(int year, int month, int day, int hour = 14, int minute = 30) : m_tick(CurrentTick())
    {
        m_now.year = year;
        m_now.month = month;
        m_now.day = day;
        m_now.hour = hour;
        m_now.minute = minute;
        SetClock(this);
    }
    ~CFixedDayClock() override { SetClock(nullptr); }
    CFixedDayClock(const CFixedDayClock&) = delete;
    CFixedDayClock& operator=(const CFixedDayClock&) = delete;

    ULONGLONG GetTick() const override { return m_tick; }
    CLocalTime GetLocalNow() const override { return m_now; }

private:
    // The present tick, so that jobs queued before keep their due times.
    const ULONGLONG m_tick;
    CLocalTime m_now;
};
