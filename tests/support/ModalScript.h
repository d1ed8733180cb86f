#pragma once
// Steps that a test runs from inside a window's local loop (a dialog's DoModal, a
// progress window's wait): each runs from a timer a little after the one before, so the
// events in between are handled. A watchdog runs the rescue after a minute, so a
// test whose script fails to end the loop fails instead of hanging.

#include <gtest/gtest.h>

#include <wx/event.h>
#include <wx/timer.h>

#include <functional>
#include <utility>
#include <vector>

class CModalScript : public wxEvtHandler
{
public:
    static constexpr int StepDelayMs = 40;
    // Generous: page switches run the tool checks, which start programs, slow on a loaded machine.
    static constexpr int WatchdogMs = 60000;

    CModalScript(std::vector<std::function<void()>> steps, std::function<void()> rescue)
        : m_steps(std::move(steps)), m_rescue(std::move(rescue)), m_stepTimer(this), m_watchdog(this)
    {
        Bind(wxEVT_TIMER, &CModalScript::OnTimer, this);
        m_stepTimer.StartOnce(StepDelayMs);
        m_watchdog.StartOnce(WatchdogMs);
    }
    ~CModalScript() override
    {
        m_stepTimer.Stop();
        m_watchdog.Stop();
    }

    bool Finished() const { return m_next == m_steps.size(); }

private:
    void OnTimer(wxTimerEvent& event)
    {
        if (&event.GetTimer() == &m_watchdog)
        {
            ADD_FAILURE() << "the script did not end the loop; " << m_next << " steps ran";
            if (m_rescue)
                m_rescue();
            return;
        }
        if (m_next < m_steps.size())
            m_steps[m_next++]();
        if (m_next < m_steps.size())
            m_stepTimer.StartOnce(StepDelayMs);
    }

    std::vector<std::function<void()>> m_steps;
    std::function<void()> m_rescue;
    size_t m_next = 0;
    wxTimer m_stepTimer;
    wxTimer m_watchdog;
};
