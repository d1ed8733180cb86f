/*
 * Walks the documents below an entry, prepares insert scopes for new records, refreshes views and
 * turns marked documents into follow pages. The prepare functions only fill the caller's scope;
 * the insertion happens when that scope is committed. Attaching moves existing records between
 * lists and tells the tree document and the entries above.
 */
#include "documents/DocumentServices.h"

#include "documents/Dokumentendatei.h"
#include "documents/WiedervorlageSeam.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/TreeDocument.h"
#include "model/TreeWalkVisitors.h"
#include "model/UpWalkVisitors.h"
#include "model/ViewHints.h"

void ForEachDokumentendatei(CTreeEntry* pEntry, const std::function<bool(CDokumentendatei*)>& function)
{
    if (pEntry == nullptr)
        return;
    COSpider walk(
        [&function](CTreeEntry* pReached)
        {
            // Entries of other classes answer true, so the walk goes on past them to documents
            // further down.
            auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, pReached);
            return pDocument == nullptr || function(pDocument);
        });
    pEntry->AcceptChildren(&walk);
}

void BindAllToDocument(CObArray* pList, CObject* pDocument)
{
    if (pList == nullptr)
        return;
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    {
        // Elements that are null or no tree entries are skipped.
        if (auto* pEntry = DYNAMIC_DOWNCAST(CTreeEntry, pList->GetAt(i)))
            pEntry->SetDocument(pDocument);
    }
}

bool PrepareNewWiedervorlage(std::optional<CNewWiedervorlageScope>& scope, CDokumentendatei* pRecord,
                             CObArray** ppList)
{
    // The unique_ptr owns the new record until the scope takes it over. With no record created,
    // the caller's scope is left untouched.
    std::unique_ptr<CTreeEntry> pNew(CreateWiedervorlage());
    if (!pNew)
        return false;
    scope.emplace(std::move(pNew), pRecord, ppList);
    // Append off together with index 0 puts the record at the front of the list.
    scope->SetAppend(0);
    scope->SetMark(0);
    scope->SetNotifyViews(1);
    scope->SetIndex(0);
    return true;
}

void PrepareNewDokumentendateiInList(std::optional<CTreeInsertScope<CDokumentendatei>>& scope, CTreeEntry* pParent,
                                     CObArray** ppList)
{
    PrepareNewChildEntry<CDokumentendatei>(scope, pParent, ppList);
}

void NotifyRootViewsModified(CTreeEntry* pEntry, CView* pSender)
{
    if (pEntry == nullptr)
        return;
    if (CTreeDocument* pDocument = pEntry->GetDocument())
    {
        CTreeModify hint(pEntry, pSender);
        GetTopDocument(pDocument)->UpdateAllViews(pSender, kHintEntryModified, &hint);
    }
}

namespace
{
// The last marked document of the list other than the record; -1 when none.
INT_PTR LastMarkedSibling(const CObArray& list, const CDokumentendatei* pRecord)
{
    // Searching from the end gives the last marked one first. IsValidPtr comes before the cast so
    // that a dead pointer in the list is never followed.
    for (INT_PTR i = list.GetUpperBound(); i >= 0; --i)
    {
        CObject* pElement = list.GetAt(i);
        if (!IsValidPtr(pElement) || pElement == pRecord)
            continue;
        if (auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, pElement); pDocument && pDocument->GetMarkiert())
            return i;
    }
    return -1;
}
} // namespace

void AttachMarkedAsFollowPages(CDokumentendatei* pRecord)
{
    if (pRecord == nullptr)
        return;
    CTreeDocument* pDocument = pRecord->GetDocument();
    CObArray* pList = pRecord->GetParentArray();
    // Each pass removes one page and searches again, because the removal shifts the indexes. With
    // A, the record, B and C in the list and A, B and C marked, the pages are attached as C, B, A.
    while (pList != nullptr && pList->GetSize() > 0)
    {
        const INT_PTR index = LastMarkedSibling(*pList, pRecord);
        if (index < 0)
            break;
        auto* pPage = static_cast<CDokumentendatei*>(pList->GetAt(index));
        // The page leaves the old list before it is attached, so it never stands in two lists; the
        // cast above relies on the class check in LastMarkedSibling.
        pList->RemoveAt(index);
        if (pDocument != nullptr)
            pDocument->UpdateDelete(pPage);
        pPage->SetMarkiert(0);
        pPage->SetDocument(pDocument);
        CTreeEntry::AttachAsChild(pPage, *pRecord->GetFolgeseitenMember(), pRecord, 1);
    }
    // This and the walk upwards also run when no document was marked.
    if (pDocument != nullptr)
        pDocument->SetModifiedFlag(TRUE);
    CttOrdnerChanged changed;
    pRecord->AcceptToTop(&changed);
}
