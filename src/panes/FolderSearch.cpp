/*
 * Connects the folder search job with the pane that is installed at the time, and starts the job
 * at once or delayed.
 */
#include "panes/FolderSearch.h"

#include "foundation/system/desktop/WaitCursor.h"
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
        // The list is emptied before the walk, because the matches add their rows during it;
        // without an open project it stays empty.
        pPane->DeleteAllRows();
        filter = pPane->GetFilterText();
    }
    if (CTreeDocument* pDocument = GetActiveTreeDocument())
    {
        CspUpdateSearchInfoFolder search;
        search.SetFilter(filter);
        pDocument->AcceptVisitor(&search);
    }
    // Also set when there was no pane or project to search.
    m_bDone = TRUE;
}

void RunFolderSearchNow()
{
    RunPaneSearchNow<CjbOrdnerSuchen>();
}

void ScheduleFolderSearchAfterChange()
{
    SchedulePaneSearchAfterChange<CjbOrdnerSuchen>();
}
