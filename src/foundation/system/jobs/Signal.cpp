/*
 * Delivers an emission to the handlers of the connected slots. Signals and slots hold plain
 * pointers to each other, and each destructor takes its object out of the other side's list.
 * Connect fills the signal's list only; the slot's destructor disconnects just from the signals
 * recorded through AddSignal.
 */
#include "foundation/system/jobs/Signal.h"

#include <algorithm>

ISignalHandler::ISignalHandler(std::function<CObject*(int)> outerLookup)
    : m_outerLookup(std::move(outerLookup))
{
}

ULONG ISignalHandler::AddRef()
{
    ++m_nRefCount;
    return 1;
}

ULONG ISignalHandler::Release()
{
    --m_nRefCount;
    return 1;
}

CObject* ISignalHandler::GetInterface(int nInterface)
{
    return m_outerLookup ? m_outerLookup(nInterface) : nullptr;
}

CSlot::~CSlot()
{
    // The loop runs over a copy, so a change to m_signals during a Disconnect cannot invalidate
    // it.
    const std::vector<CSignal*> signals = m_signals;
    for (CSignal* pSignal : signals)
        pSignal->Disconnect(this);
    m_signals.clear();
}

void CSlot::RemoveSignal(CSignal* pSignal)
{
    std::erase(m_signals, pSignal);
}

CSignal::~CSignal()
{
    *m_alive = false;
    for (CSlot* pSlot : m_slots)
        pSlot->RemoveSignal(this);
    m_slots.clear();
}

void CSignal::Connect(CSlot* pSlot)
{
    if (!IsConnected(pSlot))
        m_slots.push_back(pSlot);
}

void CSignal::Emit(CSignalParameter* pParameter)
{
    // This share keeps the flag readable after a handler has destroyed the signal and its members.
    const std::shared_ptr<bool> alive = m_alive;
    // Handlers may connect or disconnect slots, which would invalidate a loop over m_slots itself.
    const std::vector<CSlot*> snapshot = m_slots;
    for (CSlot* pSlot : snapshot)
    {
        if (!*alive)
            return;
        // Looks the address up without dereferencing it, since an earlier handler may have
        // destroyed the slot.
        if (!IsConnected(pSlot))
            continue;
        if (ISignalHandler* pHandler = pSlot->GetHandler())
            pHandler->OnSignal(pSlot, pParameter);
    }
}

void CSignal::Disconnect(CSlot* pSlot)
{
    std::erase(m_slots, pSlot);
}

bool CSignal::IsConnected(const CSlot* pSlot) const
{
    return std::find(m_slots.begin(), m_slots.end(), pSlot) != m_slots.end();
}
