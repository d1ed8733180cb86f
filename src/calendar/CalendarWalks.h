#pragma once
// The calendar's rebuild: the walk of the active project into the model, the
// background job that a refresh request queues, the notice shown while it waits, and
// the up-walk that asks a record for its path text.

#include "model/VisitorTypes.h"
#include "foundation/system/jobs/Job.h"
#include "platform/CString.h"

#include <functional>

class CCalendarModel;

// Asks the records above for a path text; no record class answers it yet, so the text
// stays what the sender put there.
class CPfadstring : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual CString GetText();
    virtual void SetText(const CString& text);

private:
    CString m_Text;
};

// Resets the model, walks the active project (documents and follow-ups hand their dates
// to AddCalendarEntry, which the pane points at the model), completes the entries and
// then lays the pane out again through relayout.
void RebuildCalendar(CCalendarModel& model, const std::function<void()>& relayout);

// Resets the calendar pane and, while it is shown, rebuilds it.
class CJobUpdateCalendar : public CvgJob
{
public:
    void Run() override;
    CString GetName() const override { return L"UpdateCalendar"; }
    int GetDelay() const override { return 100; }

protected:
    BOOL IsDone() const override { return m_bDone; }

private:
    BOOL m_bDone = FALSE;
};

// Queues a CJobUpdateCalendar; a request while one waits only moves its due tick.
void RequestCalendarUpdate();

// The status text while a calendar update is queued, in German or English; empty otherwise.
CString GetCalendarUpdateNotice();

// A folder that read its info file again hands its documents the calendar walk while
// the calendar pane is shown.
void InstallInfoReloadCalendarWalk();
