/*
 * Brings the calendar, templates, keyword index, folder list and prompt templates up to date in
 * one pass. A pane that does not exist is passed over, and so is a hidden one, except for the
 * keyword index. That is rebuilt from the document holding the entry selected in the active
 * project tree.
 */
#include "shell/JbAktualisieren.h"

#include "model/ProjectTreeView.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeModelShell.h"
#include "shell/ShellPanes.h"

namespace
{
// The project document is known here only by its class name: it belongs to a later layer.
bool BelongsToProjectDocument(CTreeEntry* pEntry)
{
    // Null when no class of that name is registered; then no entry counts as belonging.
    const CRuntimeClass* pProjectDocument = CRuntimeClass::FromName("CORVA_Dokument");
    CTreeDocument* pDocument = FindTreeDocument(pEntry);
    return pProjectDocument != nullptr && pDocument != nullptr &&
           pDocument->IsKindOf(pProjectDocument);
}

CTreeEntry* SelectedTreeEntry()
{
    ITreeModelShell* pShell = GetTreeModelShell();
    IProjectTreeView* pView = pShell != nullptr ? pShell->GetActiveProjectTree() : nullptr;
    return pView != nullptr ? pView->GetCurrentEntry() : nullptr;
}
} // namespace

void CjbAktualisieren::Run()
{
    IShellPanes& panes = GetShellPanes();
    if (ICalendarPane* pCalendar = panes.GetCalendar(); pCalendar != nullptr && pCalendar->IsVisible())
    {
        pCalendar->ResetEntries();
        pCalendar->RebuildCalendar();
    }
    if (ITemplatesPane* pTemplates = panes.GetTemplates(); pTemplates != nullptr && pTemplates->IsVisible())
        pTemplates->RefreshTemplateList();
    // Emptied and sorted also while the pane is hidden.
    if (IKeywordIndexPane* pIndex = panes.GetKeywordIndex())
    {
        // Emptied before the selection is examined, so without a project entry the index stays
        // empty instead of keeping old keywords.
        pIndex->DeleteAllItems();
        CTreeEntry* pSelected = SelectedTreeEntry();
        // BelongsToProjectDocument is true only when a document was found, so the second lookup
        // below can be used without a null test.
        if (pSelected != nullptr && BelongsToProjectDocument(pSelected))
            pIndex->RebuildKeywordIndex(FindTreeDocument(pSelected)->GetRootEntry());
        pIndex->SortByKeyword();
    }
    if (IFolderListPane* pFolders = panes.GetFolderList(); pFolders != nullptr && pFolders->IsVisible())
        pFolders->RunFolderSearch();
    if (IPromptTemplatesPane* pPrompts = panes.GetPromptTemplates(); pPrompts != nullptr && pPrompts->IsShown())
        pPrompts->RefreshKiPromptTemplateList();
}
