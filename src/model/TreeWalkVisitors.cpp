/*
 * Supplies the function calls and the counters that walks over the tree use.
 */
#include "model/TreeWalkVisitors.h"

bool COSpider::Call(CTreeEntry* pEntry) const
{
    // An empty function counts as true, because calling an empty std::function would throw.
    return m_Function ? m_Function(pEntry) : true;
}

bool COToTop::Call(CTreeEntry* pEntry) const
{
    return m_Function ? m_Function(pEntry) : true;
}

int CspCountElements::GetCount()
{
    return m_Count;
}

void CspCountElements::SetCount(int count)
{
    // Replaces the count, so adding one record means passing GetCount() + 1.
    m_Count = count;
}

int CProgressSpider::GetCount()
{
    return m_Count;
}

void CProgressSpider::SetCount(int count)
{
    m_Count = count;
}

int CProgressSpider::GetCountingPass()
{
    return m_CountingPass;
}

void CProgressSpider::SetCountingPass(int counting)
{
    m_CountingPass = counting;
}

IProgressWindow* CProgressSpider::GetProgress()
{
    return m_pProgress;
}

void CProgressSpider::SetProgress(IProgressWindow* pProgress)
{
    m_pProgress = pProgress;
}
