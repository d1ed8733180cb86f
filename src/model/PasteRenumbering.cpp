#include "model/PasteRenumbering.h"

#include "model/DragState.h"
#include "model/TreeEntry.h"
#include "model/TreeStructureVisitors.h"

namespace
{
void RenewIds(CTreeEntry* pPasted, CTreeDocument* pTargetDocument)
{
    CObArray idPairs;
    CspCollectReference collector;
    collector.SetTargetDocument(pTargetDocument);
    collector.SetIdPairs(&idPairs);
    pPasted->Accept(&collector);
    CspRenewReference renewer;
    renewer.SetIdPairs(&idPairs);
    pPasted->Accept(&renewer);
    for (INT_PTR i = 0; i < idPairs.GetSize(); ++i)
        delete idPairs.GetAt(i);
    idPairs.RemoveAll();
}
} // namespace

void LinkPastedSubtree(CTreeEntry* pPasted, CTreeDocument* pTargetDocument, const std::function<void()>& link)
{
    if (pPasted == nullptr)
        return;
    if (!DropInProgress)
        RenewIds(pPasted, pTargetDocument);
    if (link)
        link();
    if (!DropInProgress)
    {
        CspCopyCreated copyCreated;
        pPasted->Accept(&copyCreated);
    }
    CSaveAll saveAll;
    pPasted->Accept(&saveAll);
    pPasted->SetModified();
}
