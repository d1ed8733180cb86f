#pragma once
// The refresh job that opening or creating a project queues, merged by its name so
// that several opens in a row refresh once; the panes fill in what it refreshes.

#include "foundation/system/jobs/Job.h"

class CjbAktualisieren : public CvgJob
{
public:
    void Run() override;
    CString GetName() const override { return L"jbAktualisieren"; }
    int GetDelay() const override { return 0; }
};
