/*
 * Each helper puts the record into a hint object on the stack and sends it through UpdateAllViews,
 * so the hint is valid only during that call.
 */
#include "model/RecordViewHints.h"

#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/ViewHints.h"

void MarkInViews(CTreeEntry* pEntry, int activate)
{
    if (pEntry == nullptr)
        return;
    CTreeDocument* root = pEntry->GetRootDocument();
    if (root == nullptr)
        return;
    CTreeMark hint(activate, 0, pEntry, nullptr);
    root->UpdateAllViews(nullptr, kHintEntryMarked, &hint);
}

void NotifyViewsModified(CTreeEntry* pEntry)
{
    if (pEntry == nullptr)
        return;
    CTreeDocument* document = pEntry->GetDocumentLink();
    if (document == nullptr)
        return;
    CTreeModify hint(pEntry, nullptr);
    document->UpdateAllViews(nullptr, kHintEntryModified, &hint);
}

void NotifyViewsModifiedBy(CTreeEntry* pEntry, CView* pFormView, CTreeEntry* pFormEntry)
{
    if (pEntry == nullptr)
        return;
    // The binding comes before the root document is looked up again; a record outside the tree
    // would otherwise have no document to send through.
    if (pFormView != nullptr && pEntry->GetRootDocument() == nullptr && pFormEntry != nullptr)
        pEntry->SetDocumentOnly(pFormEntry->GetDocument());
    CTreeDocument* root = pEntry->GetRootDocument();
    if (root == nullptr)
        return;
    CTreeModify hint(pEntry, pFormView);
    // The form is passed as sender, so UpdateAllViews leaves it out while the other views are
    // told.
    root->UpdateAllViews(pFormView, kHintEntryModified, &hint);
}
