/*
 * Sends the active document's views a hint to mark one record, and returns without effect when a
 * precondition fails.
 */
#include "calendar/CalendarRecordMarking.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ActiveTreeLookups.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/ViewHints.h"

void MarkRecordInProjectTree(CTreeEntry* pRecord)
{
    // This check comes first because the next one already calls a method on the record.
    if (!IsValidPtr(pRecord))
        return;
    CTreeDocument* pActive = GetActiveTreeDocument();
    if (pActive == nullptr || pRecord->GetRootDocument() != pActive)
        return;
    POSITION position = pActive->GetFirstViewPosition();
    if (position == nullptr)
        return;
    CView* pView = pActive->GetNextView(position);
    if (pView == nullptr)
        return;
    CTreeMark hint(0, 0, pRecord, pView);
    pActive->UpdateAllViews(nullptr, kHintEntryMarked, &hint);
}
