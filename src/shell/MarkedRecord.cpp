/*
 * Holds the marked tree entry as a plain pointer and clears it when a deletion takes the entry
 * away. The first marking subscribes to deletions, and reading checks the pointer once more.
 */
#include "shell/MarkedRecord.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ObserverRegistries.h"
#include "model/TreeEntry.h"

namespace
{
CTreeEntry* g_pMarkedRecord = nullptr;

// The subscriber under whose address the deletion observer is kept.
class CMarkedRecordSubscriber : public CObject
{
};

CObject& DeletionSubscriber()
{
    static CMarkedRecordSubscriber subscriber;
    return subscriber;
}

bool IsSelfOrAncestorOfMarked(CTreeEntry* pDeleted)
{
    // Walks from the marked entry up through its parents, since deleting a folder also ends a mark
    // deep inside it.
    for (CTreeEntry* pEntry = g_pMarkedRecord; pEntry != nullptr && IsValidPtr(pEntry); pEntry = pEntry->GetParent())
        if (pEntry == pDeleted)
            return true;
    return false;
}

void SubscribeOnce()
{
    // The static's initialiser runs once, so repeated marking adds no second observer.
    static const bool subscribed = []
    {
        SubscribeEntryDeleted(
            [](CTreeEntry* pDeleted, CObject*)
            {
                if (IsSelfOrAncestorOfMarked(pDeleted))
                    g_pMarkedRecord = nullptr;
            },
            &DeletionSubscriber());
        return true;
    }();
    (void)subscribed;
}
} // namespace

CTreeEntry* GetMarkedRecord()
{
    return g_pMarkedRecord != nullptr && IsValidPtr(g_pMarkedRecord) ? g_pMarkedRecord : nullptr;
}

void SetMarkedRecord(CTreeEntry* pEntry)
{
    SubscribeOnce();
    g_pMarkedRecord = pEntry;
}
