#pragma once
// The one job list of the process. Any thread may queue, merge, replace and remove
// jobs; only the user-interface thread runs them, one due job per tick of the main
// window's 100 ms timer. The lock is held for list changes only, never during a run,
// and jobs the list deletes are deleted after it is released.

#include "foundation/system/jobs/Job.h"

#include <atomic>
#include <functional>
#include <vector>

class CJobList : public CObject
{
public:
    CJobList() = default;
    // Frees only the list itself; jobs still queued at exit are left.
    ~CJobList() override = default;

    virtual BOOL IsClearing() const { return m_bClearing; }
    virtual void SetClearing(BOOL bClearing) { m_bClearing = bClearing; }
    // Empties the list without running any job; adds are refused meanwhile.
    virtual void RemoveAllJobs();
    // One tick, user-interface thread only: runs the job at the round-robin place when
    // it is due. TRUE when a job ran.
    virtual BOOL ProcessNextJob();
    virtual BOOL HasJob(const CString& name);

    // TRUE when the list took the job; a refused job stays with the caller.
    BOOL Add(CvgJob* pJob);
    BOOL AddOrMerge(CvgJob* pJob);
    BOOL ReplaceByName(CvgJob* pJob);
    void RemoveByName(const CString& name);
    // Takes out the first queued job the test accepts (the test runs under the lock).
    BOOL RemoveFirstWhere(const std::function<bool(const CvgJob&)>& test);
    // Takes out every queued job the test accepts.
    void RemoveAllWhere(const std::function<bool(const CvgJob&)>& test);
    void PostponeByNamePrefix(const CString& prefix);
    enum class JobState
    {
        NotHeld,
        Queued,
        Running
    };
    JobState StateOf(const CvgJob* pJob);
    // Gives the list a job it holds or runs, by setting its auto-delete flag; FALSE,
    // changing nothing, when the list has neither.
    BOOL HandOver(CvgJob* pJob);

private:
    // Callers hold the lock.
    bool IsQueued(const CvgJob* pJob) const;
    void TakeOutAt(size_t index);

    std::vector<CvgJob*> m_jobs;
    std::atomic<BOOL> m_bClearing{FALSE};
    size_t m_nRoundRobin = 0;
    BOOL m_bRunning = FALSE;
    CvgJob* m_pRunningJob = nullptr;
};

CJobList& GetJobList();

// Takes out, unrun, every queued job that refers to the record or to one below it.
void RemoveJobsReferringTo(const CObject* pRecord);

BOOL AddJob(CvgJob* pJob);
// Queues the job unless a job of its name is queued; then that job takes the new due
// tick, and the new job is deleted when it has the auto-delete flag.
BOOL AddOrMergeJob(CvgJob* pJob);
// Takes every queued job of the name out, then queues the job at the end.
BOOL ReplaceJobByName(CvgJob* pJob);
// Takes the first queued job of the name out; also while the list is being cleared.
void RemoveJobByName(const CString& name);
// Every queued job whose name begins with "jbSaveTmpDocument" is due its delay from now.
void PostponeSaveTmpDocumentJobs();

// On the user-interface thread runs the function at once; elsewhere queues it for the next tick.
void RunOnUiThread(std::function<void()> function);
// Cancels a pending call of the name; runs at once on the user-interface thread when
// the delay is at most 100 ms, else queues the call due after the delay.
void RunOnUiThreadDelayed(int delayMs, std::function<void()> function, const CString& name);
