/*
 * Keeps a callback together with the object that subscribed and runs the callback on request. The
 * subscriber is a bare pointer that Call does not use, so a callback that needs it must capture it
 * or fetch it itself.
 */
#include "model/TreeEntryNotify.h"

IMPLEMENT_DYNAMIC(CTreeEntryNotify, CObject)

CTreeEntryNotify::CTreeEntryNotify(TreeEntryCallback callback, CObject* pSubscriber)
    : m_Callback(std::move(callback)), m_pSubscriber(pSubscriber)
{
}

TreeEntryCallback CTreeEntryNotify::GetCallback()
{
    return m_Callback;
}

void CTreeEntryNotify::SetCallback(TreeEntryCallback callback)
{
    m_Callback = std::move(callback);
}

CObject* CTreeEntryNotify::GetSubscriber()
{
    return m_pSubscriber;
}

void CTreeEntryNotify::SetSubscriber(CObject* pSubscriber)
{
    m_pSubscriber = pSubscriber;
}

void CTreeEntryNotify::Call(CTreeEntry* pEntry, CObject* pObject) const
{
    // A copy, so that a callback may replace or delete its own subscription.
    const TreeEntryCallback callback = m_Callback;
    // Calling an empty std::function would throw std::bad_function_call.
    if (callback)
        callback(pEntry, pObject);
}
