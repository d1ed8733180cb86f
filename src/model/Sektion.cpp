/*
 * Keeps two atomic counts and lets a waiter sleep in short steps until the active count is no
 * longer above zero.
 */
#include "model/Sektion.h"

#include "platform/TickCount.h"

namespace
{
constexpr DWORD PollMs = 10;
} // namespace

void CSektion::Serialize(CArchive& /*ar*/) {}

int CSektion::GetActiveCount() const
{
    return m_ActiveCount.load();
}

void CSektion::SetActiveCount(int count)
{
    m_ActiveCount.store(count);
}

int CSektion::GetWaitingCount() const
{
    return m_WaitingCount.load();
}

void CSektion::SetWaitingCount(int count)
{
    m_WaitingCount.store(count);
}

int CSektion::IsBusy() const
{
    return m_ActiveCount.load() > 0 ? 1 : 0;
}

void CSektion::Wait()
{
    ++m_WaitingCount;
    while (IsBusy())
        Pause();
    // Of two waiters, the first to leave counts down to 1 and pauses once more; the last reaches 0
    // and returns.
    if (--m_WaitingCount > 0)
        Pause();
}

void CSektion::Pause()
{
    Sleep(PollMs);
}

CSektion& ProgramSection()
{
    static CSektion section;
    return section;
}
