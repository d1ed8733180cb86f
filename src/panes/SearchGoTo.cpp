#include "panes/SearchGoTo.h"

#include "documents/Dokumentendatei.h"
#include "model/RecordViewHints.h"
#include "model/TreeModelShell.h"
#include "shell/MarkedRecord.h"

void GoToSearchRecord(CTreeEntry* pRecord)
{
    ITreeModelShell* pShell = GetTreeModelShell();
    if (pRecord == nullptr || pShell == nullptr || pShell->GetActiveTreeDocument() == nullptr)
        return;
    // The tree may have moved on since; marking the old record again brings it back in
    // line before the selection changes.
    if (CTreeEntry* pMarked = GetMarkedRecord())
        MarkInViews(pMarked, 1);
    CTreeEntry* pTarget = pRecord;
    if (pRecord->IsKindOf(RUNTIME_CLASS(CDokumentendatei)) && pRecord->GetParent() != nullptr &&
        pRecord->GetParent()->IsKindOf(RUNTIME_CLASS(CDokumentendatei)))
        pTarget = pRecord->GetParent();
    MarkInViews(pTarget, 1);
}
