/*
 * Runs the pane's search as a job, either at once or after a delay, and both ways end in
 * CjbSuchen::Run. That reads the pane's values, sets up the search visitor and sends it through
 * the tree after a counting visitor. The installed pane is shared state, kept as a bare pointer
 * that this code never deletes.
 */
#include "panes/Suchen.h"

#include "foundation/text/stringtables/StringTable.h"
#include "model/DocumentVisitors.h"
#include "model/IProgressWindow.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeModelShell.h"
#include "panes/SearchWords.h"
#include "shell/MarkedRecord.h"

#include <memory>

namespace
{
constexpr UINT IDS_SUCHE = 1573;

// Returns the pointer by reference, so that SetSearchPaneValues can assign through it; it is null
// until a pane is installed.
ISearchPaneValues*& Pane()
{
    static ISearchPaneValues* pPane = nullptr;
    return pPane;
}

// Walks the counting visitor and then the search visitor; the bar gets its range between.
template <class Walk> void CountThenSearch(Walk walk, CspUpdateSearchInfo& search, IProgressWindow* pProgress)
{
    // Both visitors take the same walk, so the range matches the documents the search will meet.
    // Without a progress window the count is made but not used.
    CspCountDocuments count;
    walk(&count);
    if (pProgress != nullptr)
    {
        pProgress->SetRange(0, count.GetCount());
        pProgress->SetStep(1);
    }
    walk(&search);
}
} // namespace

void SetSearchPaneValues(ISearchPaneValues* pPane)
{
    Pane() = pPane;
}

void CjbSuchen::Run()
{
    // The started flag is set before any work, so a further call cannot clear the results and
    // search again.
    if (m_bStarted)
    {
        m_bDone = TRUE;
        return;
    }
    m_bStarted = TRUE;
    ITreeModelShell* pShell = GetTreeModelShell();
    std::unique_ptr<IProgressWindow> pProgress =
        pShell != nullptr ? pShell->CreateProgressWindow(LoadResString(IDS_SUCHE)) : nullptr;
    ISearchPaneValues* pPane = Pane();
    // The old rows have to go before the walk, because the walk adds the new ones.
    if (pPane != nullptr)
        pPane->ClearResults();
    CTreeDocument* pDocument = pShell != nullptr ? pShell->GetActiveTreeDocument() : nullptr;

    CspUpdateSearchInfo search;
    SplitSearchWords(pPane != nullptr ? pPane->GetSearchText() : CString(), search.Words);
    search.SetMode(pPane != nullptr ? pPane->GetMode() : -1);
    search.SetProgress(pProgress.get());

    const int scope = pPane != nullptr ? pPane->GetScope() : -1;
    // With scope 0 and no active project nothing is searched; the marked record is not used
    // instead.
    if (scope == 0)
    {
        if (pDocument != nullptr)
            CountThenSearch([pDocument](CSpider* pVisitor) { pDocument->AcceptVisitor(pVisitor); }, search,
                            pProgress.get());
    }
    else if (CTreeEntry* pMarked = GetMarkedRecord())
        CountThenSearch([pMarked](CSpider* pVisitor) { pMarked->Accept(pVisitor); }, search, pProgress.get());
    // The search visitor holds a bare pointer to this window, so it is released only after both
    // walks.
    pProgress.reset();
    m_bDone = TRUE;
}

void RunSearchNow()
{
    RunPaneSearchNow<CjbSuchen>();
}

void ScheduleSearchAfterChange()
{
    SchedulePaneSearchAfterChange<CjbSuchen>();
}
