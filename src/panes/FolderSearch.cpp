#include "panes/FolderSearch.h"

#include "foundation/system/desktop/WaitCursor.h"
#include "foundation/system/jobs/JobList.h"
#include "model/ActiveTreeLookups.h"
#include "model/DocumentVisitors.h"
#include "model/TreeDocument.h"

namespace
{
IFolderListValues*& Pane()
{
    static IFolderListValues* pPane = nullptr;
    return pPane;
}
} // namespace

void SetFolderListValues(IFolderListValues* pPane)
{
    Pane() = pPane;
}

void CjbOrdnerSuchen::Run()
{
    // The walk does not pump messages; the busy cursor shows that the program works.
    CWaitCursor wait;
    IFolderListValues* pPane = Pane();
    CString filter;
    if (pPane != nullptr)
    {
        pPane->DeleteAllRows();
        filter = pPane->GetFilterText();
    }
    if (CTreeDocument* pDocument = GetActiveTreeDocument())
    {
        CspUpdateSearchInfoFolder search;
        search.SetFilter(filter);
        pDocument->AcceptVisitor(&search);
    }
    m_bDone = TRUE;
}

void RunFolderSearchNow()
{
    CjbOrdnerSuchen job;
    job.SetAutoDelete(FALSE);
    job.Run();
    RemoveJobByName(CjbOrdnerSuchen::JobName);
}

void ScheduleFolderSearchAfterChange()
{
    RemoveJobByName(CjbOrdnerSuchen::JobName);
    AddOrMergeJob(new CjbOrdnerSuchen); // the job list deletes it after its run
}
