/*
 * Makes the record the tree's marked list, takes its rows out of the result list and then sends
 * the move visitor up from the marked record.
 */
#include "panes/SearchMove.h"

#include "documents/Dokumentendatei.h"
#include "folders/FolderVisitors.h"
#include "model/ProjectTreeView.h"
#include "model/TreeModelShell.h"
#include "shell/MarkedRecord.h"

void MoveSearchRecordToMarkedFolder(CTreeEntry* pRecord, const std::function<void(CTreeEntry*)>& removeRowsOf)
{
    ITreeModelShell* pShell = GetTreeModelShell();
    IProjectTreeView* pView = pShell != nullptr ? pShell->GetActiveProjectTree() : nullptr;
    if (pRecord == nullptr || pView == nullptr)
        return;
    pView->ReplaceMarkedList(pRecord);
    CTreeEntry* pMarked = GetMarkedRecord();
    if (pMarked == nullptr)
        return;
    // The follow pages' rows go before the record's own, and the move starts only after both. A
    // document without a page array just loses its own row.
    if (pRecord->IsKindOf(RUNTIME_CLASS(CDokumentendatei)))
        if (const CObArray* pPages = static_cast<CDokumentendatei*>(pRecord)->GetFolgeseiten())
            for (INT_PTR i = 0; i < pPages->GetSize(); ++i)
                removeRowsOf(static_cast<CTreeEntry*>(pPages->GetAt(i)));
    removeRowsOf(pRecord);
    CttMoveMarkedDocuments move;
    pMarked->AcceptToTop(&move);
}
