/*
 * Counts calls and then hands them to the real base method, so a test sees the normal effect as
 * well. GetNextID alone replaces the base: it answers 1, 2, 3 from its own counter.
 */
#include "model/TreeEntryTestDoubles.h"

int MockTreeDocument::GetNextID()
{
    return m_NextId++;
}

void MockTreeDocument::CheckID(int id)
{
    ++m_CheckIdCalls;
    CTreeDocument::CheckID(id);
}

void MockTreeDocumentDelete::UpdateDelete(CTreeEntry* pEntry, CView* pSender)
{
    ++m_UpdateDeleteCalls;
    CTreeDocument::UpdateDelete(pEntry, pSender);
}

void MockTreeEntry::OnDeleted()
{
    ++m_OnDeletedCalls;
    CTreeEntry::OnDeleted();
}
