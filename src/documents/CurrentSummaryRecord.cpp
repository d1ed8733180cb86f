/*
 * Remembers one document in a global pointer, guarded by a single destroy observer. Setting
 * another record moves the observer from the old one to the new one before the next destruction
 * can matter.
 */
#include "documents/CurrentSummaryRecord.h"

#include "documents/Dokumentendatei.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/TreeEntryNotify.h"

namespace
{
CDokumentendatei* g_pSummaryRecord = nullptr;

// Watches the current record's destruction; it follows the pointer from record to record.
CTreeEntryNotify& DestroyWatch()
{
    static CTreeEntryNotify watch(
        [](CTreeEntry* pEntry, CObject* /*pSubscriber*/)
        {
            // The comparison keeps a notice about some other record from clearing the current one.
            if (pEntry == g_pSummaryRecord)
                g_pSummaryRecord = nullptr;
        },
        nullptr);
    return watch;
}
} // namespace

CDokumentendatei* GetCurrentSummaryRecord()
{
    return g_pSummaryRecord;
}

void SetCurrentSummaryRecord(CDokumentendatei* pRecord)
{
    if (pRecord == g_pSummaryRecord)
        return;
    if (g_pSummaryRecord != nullptr && IsValidPtr(g_pSummaryRecord))
        g_pSummaryRecord->RemoveDestroyObserver(&DestroyWatch(), 0);
    g_pSummaryRecord = pRecord;
    if (pRecord != nullptr)
        pRecord->AddDestroyObserver(&DestroyWatch());
}
