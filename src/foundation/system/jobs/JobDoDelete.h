#pragma once
// Deletion under the process-wide delete mutex, and the job that works through the
// objects waiting for deletion every 10 s under the same mutex.

#include "foundation/system/jobs/Job.h"

#include <atomic>

class CMapStringToOb;
class CMutex;

class CJobDoDelete : public CvgJob
{
public:
    void Run() override;
    CString GetName() const override { return L"DoDelete"; }
    int GetDelay() const override { return 10000; }

protected:
    BOOL IsDone() const override { return m_bDone; }

private:
    std::atomic<BOOL> m_bDone{FALSE};
};

// Deletes the object while holding the delete mutex; the holding thread may nest such
// deletions. Null does nothing.
void DeleteObjectGuarded(CObject* pObject);
// Queues the one deferred-delete job; only the first call does anything.
void StartDeferredDeleteJob();

// The process-wide objects the job works with.
CMutex& GetDeleteMutex();
CMapStringToOb& GetDeferredDeleteRegistry();
