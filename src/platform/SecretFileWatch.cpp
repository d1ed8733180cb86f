/*
 * Links the watches of a thread into a stack through m_pOuter, so they must end in reverse order,
 * on the thread that began them.
 */
#include "platform/SecretFileWatch.h"

namespace
{
thread_local CSecretFileWatch* t_pInnermostWatch = nullptr;
} // namespace

CSecretFileWatch::CSecretFileWatch(const CArchive& ar) : m_pArchive(&ar), m_pOuter(t_pInnermostWatch)
{
    t_pInnermostWatch = this;
}

CSecretFileWatch::~CSecretFileWatch()
{
    t_pInnermostWatch = m_pOuter;
}

void MarkArchiveHoldsSecret(const CArchive& ar)
{
    for (CSecretFileWatch* pWatch = t_pInnermostWatch; pWatch != nullptr; pWatch = pWatch->m_pOuter)
    {
        if (pWatch->m_pArchive == &ar)
        {
            pWatch->m_bHoldsSecret = true;
            // An outer watch on the same archive stays unmarked.
            return;
        }
    }
}
