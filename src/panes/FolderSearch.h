#pragma once
// The folder search "jbOrdnerSuchen": empties the folder list and walks the active
// project with the folder filter; the folders and archives that match add their own
// rows through AddFolderListRow. It runs 1500 ms after the last change of the filter,
// at once from the pane's buttons, and from the main window's refresh. The filter is
// read only when the search runs.

#include "panes/PaneSearchJob.h"
#include "platform/CString.h"

// What the search reads of the pane and does to its list; the pane installs itself.
class IFolderListValues
{
public:
    virtual ~IFolderListValues() = default;
    virtual CString GetFilterText() = 0;
    // Every row of the folder list goes.
    virtual void DeleteAllRows() = 0;
};

// Installs a pane that outlives its use; null removes it. Without one the search walks
// with an empty filter and empties nothing.
void SetFolderListValues(IFolderListValues* pPane);

class CjbOrdnerSuchen : public CPaneSearchJob<CjbOrdnerSuchen>
{
public:
    static constexpr const wchar_t* JobName = L"jbOrdnerSuchen";
    static constexpr int DelayMs = 1500;

    void Run() override;
};

// The search at once; a search still waiting in the job list is dropped.
void RunFolderSearchNow();
// The waiting search is replaced, so it runs once, its delay after the last change.
void ScheduleFolderSearchAfterChange();
