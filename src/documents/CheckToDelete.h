#pragma once
// The deletion check of a document whose file is gone: a job that looks at the file
// once more on the user-interface thread and takes the record out of the tree. The
// job list keeps at most one queued ("CheckToDelete", merged by name); a later request
// only moves its due time. The check is queued only while the switch is on.

#include "foundation/system/jobs/Job.h"
#include "shell/DeletionCheckSwitch.h"

class CDokumentendatei;

class CCheckToDelete : public CvgJob
{
public:
    // The target is not owned; its destructor takes a queued check out of the list.
    explicit CCheckToDelete(CDokumentendatei* pTarget) : m_pTarget(pTarget) {}

    // When the target's file is missing: the record leaves its list and is deleted
    // (the tree must be idle and the record allow it), and the folder above writes
    // its info file, also when the record stayed.
    void Run() override;
    CString GetName() const override;
    int GetDelay() const override { return 20; }
    bool RefersToRecord(const CObject* pRecord) const override;

    CDokumentendatei* GetTarget() const { return m_pTarget; }

protected:
    BOOL IsDone() const override { return m_Done; }

private:
    CDokumentendatei* m_pTarget;
    int m_Done = 0;
};

// Queues the check for the document, merged into a check already queued.
void ScheduleDeletionCheck(CDokumentendatei* pDocument);
