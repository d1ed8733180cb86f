/*
 * Wraps a function as a job; an exception from the function leaves the done flag unset.
 */
#include "foundation/system/jobs/OJob.h"

COJob::COJob(int delayMs, std::function<void()> function) : m_function(std::move(function)), m_nDelay(delayMs)
{
}

void COJob::Run()
{
    if (m_function)
        m_function();
    m_bDone = TRUE;
}
