/*
 * Runs a list of steps from timer events, which still arrive while a modal loop blocks its caller.
 * A tick runs at most one step, and a step whose condition is not met is tried again on the next
 * tick. The watchdog keeps running after the last step until destruction; when it fires, it
 * records a failure and calls the rescue.
 */
#include "support/ModalScript.h"

#include "support/core/WaitBound.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
std::vector<CModalStep> StepsWithoutConditions(std::vector<std::function<void()>> runs)
{
    std::vector<CModalStep> steps;
    for (std::function<void()>& run : runs)
        steps.push_back({nullptr, std::move(run)});
    return steps;
}
} // namespace

CModalScript::CModalScript(std::vector<std::function<void()>> steps, std::function<void()> rescue)
    : CModalScript(StepsWithoutConditions(std::move(steps)), std::move(rescue))
{
}

CModalScript::CModalScript(std::vector<CModalStep> steps, std::function<void()> rescue)
    : m_steps(std::move(steps)), m_rescue(std::move(rescue)), m_stepTimer(this), m_watchdog(this)
{
    Bind(wxEVT_TIMER, &CModalScript::OnTimer, this);
    m_stepTimer.StartOnce(StepDelayMs);
    m_watchdog.StartOnce(static_cast<int>(WaitBound().count()));
}

CModalScript::~CModalScript()
{
    m_stepTimer.Stop();
    m_watchdog.Stop();
}

void CModalScript::OnTimer(wxTimerEvent& event)
{
    if (&event.GetTimer() == &m_watchdog)
    {
        ADD_FAILURE() << "the script did not end the loop; " << m_next << " steps ran";
        if (m_rescue)
            m_rescue();
        return;
    }
    if (m_next < m_steps.size())
    {
        const CModalStep& step = m_steps[m_next];
        if (!step.ready || step.ready())
        {
            // Counted before it runs, so a watchdog firing inside the step's own event loop
            // includes this step in its message.
            ++m_next;
            step.run();
        }
    }
    if (m_next < m_steps.size())
        m_stepTimer.StartOnce(StepDelayMs);
}
