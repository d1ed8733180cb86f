/*
 * Checks the record pointers kept by list rows before they are used, then selects the record
 * through a view hint or hands it on as a folder.
 */
#include "panes/FolderListGoTo.h"

#include "folders/Ordner.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ActiveTreeLookups.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/ViewHints.h"

void GoToFolderListRecord(CTreeEntry* pRecord)
{
    CTreeDocument* pDocument = GetActiveTreeDocument();
    // The liveness test stands before GetRootDocument, as a row can outlast its record and a dead
    // one must not be called.
    if (pRecord == nullptr || pDocument == nullptr || !IsValidPtr(pRecord) || pRecord->GetRootDocument() != pDocument)
        return;
    POSITION position = pDocument->GetFirstViewPosition();
    CView* pFirstView = position != nullptr ? pDocument->GetNextView(position) : nullptr;
    if (pFirstView == nullptr)
        return;
    CTreeMark mark(1, 0, pRecord, pFirstView);
    pDocument->UpdateAllViews(nullptr, kHintEntryMarked, &mark);
}

COrdner* FolderOfRow(CTreeEntry* pRecord)
{
    if (!IsValidPtr(pRecord) || GetActiveTreeDocument() == nullptr)
        return nullptr;
    return DYNAMIC_DOWNCAST(COrdner, pRecord);
}

void GoToFolder(COrdner* pFolder)
{
    // The folder must be null or live, since it is called here without a liveness test.
    if (pFolder != nullptr && pFolder->GetRootDocument() != nullptr)
        MarkInViews(pFolder, 1);
}
