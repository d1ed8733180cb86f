#pragma once
// A job that runs one function, the way work moves onto the user-interface thread.

#include "foundation/system/jobs/Job.h"

#include <atomic>
#include <functional>

class COJob : public CvgJob
{
public:
    COJob(int delayMs, std::function<void()> function);

    // Calls the function when there is one, then sets the done flag.
    void Run() override;
    CString GetName() const override { return m_name; }
    int GetDelay() const override { return m_nDelay; }
    void SetName(const CString& name) { m_name = name; }

protected:
    BOOL IsDone() const override { return m_bDone; }

private:
    std::function<void()> m_function;
    int m_nDelay;
    CString m_name;
    std::atomic<BOOL> m_bDone{FALSE};
};
