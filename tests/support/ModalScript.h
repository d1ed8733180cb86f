#pragma once
// Steps that a test runs from inside a window's local loop (a dialog's DoModal, a
// progress window's wait): each runs from a timer a little after the one before, so the
// events in between are handled. A watchdog runs the rescue once the wait's bound has
// passed (support/core/WaitBound.h), so a test whose script fails to end the loop fails
// instead of hanging.

#include <wx/event.h>
#include <wx/timer.h>

#include <cstddef>
#include <functional>
#include <vector>

class CModalScript : public wxEvtHandler
{
public:
    static constexpr int StepDelayMs = 40;

    CModalScript(std::vector<std::function<void()>> steps, std::function<void()> rescue);
    ~CModalScript() override;

    bool Finished() const { return m_next == m_steps.size(); }

private:
    void OnTimer(wxTimerEvent& event);

    std::vector<std::function<void()>> m_steps;
    std::function<void()> m_rescue;
    size_t m_next = 0;
    wxTimer m_stepTimer;
    wxTimer m_watchdog;
};
