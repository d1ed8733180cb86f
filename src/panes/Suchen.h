#pragma once
// The search job "jbSuchen": walks the active project (scope 0) or the marked record
// and everything below it (any other scope) with the search visitor; the documents and
// folders it reaches add their own rows through AddSearchResultRow. The walk goes
// twice, first counting the documents so that the progress bar has its range. The job
// reads the pane's text, scope and mode only when it runs, so a change of the mode
// after typing still counts for the search that is waiting.

#include "panes/PaneSearchJob.h"
#include "platform/CString.h"

// What the search reads of the pane and does to its list; the pane installs itself.
class ISearchPaneValues
{
public:
    virtual ~ISearchPaneValues() = default;
    virtual CString GetSearchText() = 0;
    // The selected item of the scope and of the mode choice; -1 when none.
    virtual int GetScope() = 0;
    virtual int GetMode() = 0;
    // Every row of the result list goes.
    virtual void ClearResults() = 0;
};

// Installs a pane that outlives its use; null removes it. Without one the search
// searches an empty text in scope and mode -1 and clears nothing.
void SetSearchPaneValues(ISearchPaneValues* pPane);

class CjbSuchen : public CPaneSearchJob<CjbSuchen>
{
public:
    static constexpr const wchar_t* JobName = L"jbSuchen";
    static constexpr int DelayMs = 2000;

    // A job runs its search once; a second run only sets the done flag.
    void Run() override;

    BOOL GetStarted() const { return m_bStarted; }

private:
    BOOL m_bStarted = FALSE;
};

// The search at once; a search still waiting in the job list is dropped.
void RunSearchNow();
// The waiting search is replaced, so it runs once, its delay after the last change.
void ScheduleSearchAfterChange();
