#pragma once
// Steps that a test runs from inside a window's local loop (a dialog's DoModal, a
// progress window's wait): each runs from a timer a little after the one before, so the
// events in between are handled. A step that waits for a state of its window (a progress
// window's last text, say) names it as its condition and runs once it holds, however late
// a busy machine gets there. A watchdog runs the rescue once the wait's bound has passed
// (support/core/WaitBound.h), so a test whose script fails to end the loop fails instead
// of hanging.

#include <wx/event.h>
#include <wx/timer.h>

#include <cstddef>
#include <functional>
#include <vector>

struct CModalStep
{
    // Null: the step runs at its turn, whatever state its window is in.
    std::function<bool()> ready;
    std::function<void()> run;
};

class CModalScript : public wxEvtHandler
{
public:
    static constexpr int StepDelayMs = 40;

    CModalScript(std::vector<std::function<void()>> steps, std::function<void()> rescue);
    CModalScript(std::vector<CModalStep> steps, std::function<void()> rescue);
    ~CModalScript() override;

    bool Finished() const { return m_next == m_steps.size(); }

private:
    void OnTimer(wxTimerEvent& event);

    std::vector<CModalStep> m_steps;
    std::function<void()> m_rescue;
    size_t m_next = 0;
    wxTimer m_stepTimer;
    wxTimer m_watchdog;
};
