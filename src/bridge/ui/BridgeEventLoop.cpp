/*
 * Runs a local wx event loop and polls the stop function from a timer inside it, so dialog events
 * and outside requests are served on one thread.
 */
#include "bridge/ui/BridgeEventLoop.h"

#include <wx/evtloop.h>
#include <wx/timer.h>

namespace
{
constexpr int WatchPeriodMs = 50;
}

void CBridgeEventLoop::Run(const std::function<bool()>& stopRequested)
{
    // A stop is permanent: once Stop was called, even before Run, no loop starts.
    if (m_stopped || (stopRequested && stopRequested()))
        return;
    wxEventLoop loop;
    m_pLoop = &loop;
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [this, &stopRequested](wxTimerEvent&) {
        if (stopRequested && stopRequested())
            Stop();
    });
    watch.Start(WatchPeriodMs);
    loop.Run();
    // The handler refers to the caller's stop function, so the timer must not outlive this call.
    watch.Stop();
    m_pLoop = nullptr;
}

void CBridgeEventLoop::Stop()
{
    m_stopped = true;
    if (m_pLoop && m_pLoop->IsRunning())
        m_pLoop->Exit();
}
