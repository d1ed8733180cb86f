/*
 * Removes a document record from the tree if its file is missing when the queued job runs.
 * ScheduleDeletionCheck creates the job, Run does the work and sets m_Done, which IsDone reports.
 */
#include "documents/CheckToDelete.h"

#include "documents/Dokumentendatei.h"
#include "folders/FolderVisitors.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/text/program/LiveObjectRegistry.h"

void CCheckToDelete::Run()
{
    if (m_pTarget != nullptr && !m_pTarget->HasFile())
    {
        // Fetched first, because a deleted target can no longer be asked. The parent is tested
        // again before its own use below.
        CTreeEntry* pParent = m_pTarget->GetParent();
        // Delete answers 0, changing nothing, for a record that is no longer in its list.
        if (m_pTarget->GetParentArray() != nullptr && m_pTarget->WaitUntilIdle() && m_pTarget->CanDelete())
            m_pTarget->Delete();
        m_pTarget = nullptr;
        if (IsValidPtr(pParent))
        {
            CttWriteInf writeInf;
            pParent->AcceptToTop(&writeInf);
        }
    }
    m_Done = 1;
}

CString CCheckToDelete::GetName() const
{
    return DeletionCheckJobName;
}

bool CCheckToDelete::RefersToRecord(const CObject* pRecord) const
{
    if (!IsValidPtr(m_pTarget))
        return false;
    // Climbs from the target to the root, so a folder that holds the document counts as referred
    // to as well.
    for (CTreeEntry* pEntry = m_pTarget; pEntry != nullptr; pEntry = pEntry->GetParent())
        if (pEntry == pRecord)
            return true;
    return false;
}

void ScheduleDeletionCheck(CDokumentendatei* pDocument)
{
    auto* pJob = new CCheckToDelete(pDocument); // the job list's once queued; a merge deletes it
    if (!AddOrMergeJob(pJob))
        delete pJob;
}
