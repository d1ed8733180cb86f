/*
 * Keeps one callback together with the subscriber it belongs to, and runs the callback for a
 * document. The subscriber is held as a bare pointer that this code never dereferences or deletes.
 */
#include "model/DocumentNotify.h"

IMPLEMENT_DYNAMIC(CDocumentNotify, CObject)

CDocumentNotify::CDocumentNotify(DocumentCallback callback, CObject* pSubscriber)
    : m_Callback(std::move(callback)), m_pSubscriber(pSubscriber)
{
}

DocumentCallback CDocumentNotify::GetCallback()
{
    return m_Callback;
}

void CDocumentNotify::SetCallback(DocumentCallback callback)
{
    m_Callback = std::move(callback);
}

CObject* CDocumentNotify::GetSubscriber()
{
    return m_pSubscriber;
}

void CDocumentNotify::SetSubscriber(CObject* pSubscriber)
{
    m_pSubscriber = pSubscriber;
}

void CDocumentNotify::Call(CTreeDocument* pDocument) const
{
    // A copy, so that a callback may replace or delete its own subscription.
    const DocumentCallback callback = m_Callback;
    // Invoking an empty std::function throws std::bad_function_call, so a record without a
    // callback does nothing.
    if (callback)
        callback(pDocument);
}
