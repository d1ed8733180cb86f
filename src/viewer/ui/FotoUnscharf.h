#pragma once
// The job that smooths the shown photo once, 100 ms after the last request: the display
// queues it whenever it shows the image below its own size, and the job list keeps one
// job of the name. It blurs g_pPhotoImage in place and redraws g_pPhotoDisplay.

#include "foundation/system/jobs/Job.h"

class CBitmapDisplay;

// The control to refresh after the blur; the control clears it when it is destroyed.
extern CBitmapDisplay* g_pPhotoDisplay;

class CFotoUnscharf : public CvgJob
{
public:
    void Run() override;
    CString GetName() const override { return L"FotoUnscharf"; }
    int GetDelay() const override { return 100; }

protected:
    BOOL IsDone() const override { return m_bDone; }

private:
    BOOL m_bDone = FALSE;
};
