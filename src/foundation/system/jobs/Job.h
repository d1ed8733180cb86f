#pragma once
// A deferred job: run on the user-interface thread by the job list once its due
// tick has come. A job with the auto-delete flag belongs to the list from the moment
// the list takes it; one without stays with its creator, who keeps it alive while queued.

#include "platform/CString.h"
#include "platform/Object.h"

class CvgJob : public CObject
{
public:
    // Due now, auto-delete, no repeat.
    CvgJob();

    virtual BOOL GetAutoDelete() const { return m_bAutoDelete; }
    virtual void SetAutoDelete(BOOL bAutoDelete) { m_bAutoDelete = bAutoDelete; }
    virtual BOOL GetRepeat() const { return m_bRepeat; }
    virtual void SetRepeat(BOOL bRepeat) { m_bRepeat = bRepeat; }
    virtual ULONGLONG GetDueTime() const { return m_nDueTime; }
    virtual void SetDueTime(ULONGLONG nDueTime) { m_nDueTime = nDueTime; }

    virtual void Run() {}
    // Jobs of one name are merged; names compare exactly.
    virtual CString GetName() const { return CString(); }
    // Milliseconds from queuing to the due tick.
    virtual int GetDelay() const { return 0; }
    // Whether the job works on that record or on one below it, so that closing or
    // deleting the record takes out only its own jobs. This layer knows no records:
    // each job class that holds one answers through the record's parent links.
    virtual bool RefersToRecord(const CObject* /*pRecord*/) const { return false; }

    // Queues the job, merged into a queued job of the same name.
    virtual void Schedule();
    // Queues the job without merging and waits, keeping the user-interface thread's
    // events flowing, until it has run or the list has dropped it unrun. The job must
    // be on the heap when it has the auto-delete flag: the wait deletes it then.
    virtual void ScheduleAndWait();

protected:
    // Jobs with a done flag answer it, so a wait can end as soon as the run has ended.
    virtual BOOL IsDone() const { return FALSE; }

private:
    BOOL m_bAutoDelete = TRUE;
    BOOL m_bRepeat = FALSE;
    ULONGLONG m_nDueTime;
};
