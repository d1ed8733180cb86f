#pragma once
// The deferred recalculation of a form: due 100 ms after it was queued, it runs the
// form's Recalculate on the user-interface thread. Jobs of its name are merged, so one
// is queued at a time; the form takes its own queued job out when it is destroyed.

#include "foundation/system/jobs/Job.h"

class CTreeFormView;

class CJobRecalculateTreeFormView : public CvgJob
{
public:
    CJobRecalculateTreeFormView() = default;

    // Recalculates the form, when one is set, and notes that it has run.
    void Run() override;
    CString GetName() const override { return L"RecalculateTreeFormView"; }
    int GetDelay() const override { return 100; }

    virtual CTreeFormView* GetForm() const { return m_pForm; }
    virtual void SetForm(CTreeFormView* pForm) { m_pForm = pForm; }

protected:
    // Ends a ScheduleAndWait once the run is over.
    BOOL IsDone() const override { return m_bDone; }

private:
    CTreeFormView* m_pForm = nullptr;
    BOOL m_bDone = FALSE;
};
