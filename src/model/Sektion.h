#pragma once
// A busy section that code can wait on: callers inside it raise the active count,
// callers waiting for it the waiting count. Project windows wait on the program's one
// section before they close.

#include "platform/Object.h"

#include <atomic>

class CSektion : public CObject
{
public:
    CSektion() = default;

    // Not archived.
    void Serialize(CArchive& ar) override;

    virtual int GetActiveCount() const;
    virtual void SetActiveCount(int count);
    virtual int GetWaitingCount() const;
    virtual void SetWaitingCount(int count);
    // Someone is inside the section.
    virtual int IsBusy() const;
    // Returns once nobody is inside, polling every 10 ms without time-out; when other
    // callers still wait after this one, it lets them go first for one more pause.
    virtual void Wait();

protected:
    // One pause between two looks at the section.
    virtual void Pause();

private:
    // Atomic, because the caller inside the section may run on another thread than the
    // one that waits.
    std::atomic<int> m_ActiveCount{0};
    std::atomic<int> m_WaitingCount{0};
};

// The program's one section, built on first use.
CSektion& ProgramSection();
