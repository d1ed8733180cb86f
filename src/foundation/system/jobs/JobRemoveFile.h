#pragma once
// The job that deletes one file once it may: not before its not-before tick, and only
// a file that can be opened for writing.

#include "foundation/system/files/Filename.h"
#include "foundation/system/jobs/Job.h"

#include <atomic>

class CJobRemoveFile : public CvgJob
{
public:
    // Before the not-before tick the job runs again after its delay. After it, a
    // writable file is deleted and any other file ends the job: here nothing is "in
    // use" for a while, and a read-only file or a folder never becomes writable.
    void Run() override;
    CString GetName() const override { return L"JobRemoveFile"; }
    int GetDelay() const override { return 4000; }

    virtual CFilename GetFilename() const { return m_file; }
    virtual void SetFilename(const CFilename& file) { m_file = file; }
    virtual ULONGLONG GetNotBefore() const { return m_nNotBefore; }
    virtual void SetNotBefore(ULONGLONG nNotBefore) { m_nNotBefore = nNotBefore; }

protected:
    BOOL IsDone() const override { return m_bDone; }

private:
    CFilename m_file;
    ULONGLONG m_nNotBefore = 0;
    std::atomic<BOOL> m_bDone{FALSE};
};
