#include "model/PasteRenumbering.h"

#include "model/DragState.h"
#include "model/InitReferences.h"
#include "model/TreeDocument.h"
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
    // Holders of references forget what they had resolved, and the indexes hold every
    // referable record of the project, before the pasted records get their new ids.
    if (pTargetDocument != nullptr)
    {
        CspInitReferences references;
        references.SetMode(CspInitReferences::ModeCollect);
        pTargetDocument->AcceptVisitor(&references);
    }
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
