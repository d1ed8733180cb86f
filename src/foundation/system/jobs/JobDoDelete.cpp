/*
 * Empties the deferred-delete registry and deletes single objects, both under the delete mutex, so
 * two threads never delete at once here.
 */
#include "foundation/system/jobs/JobDoDelete.h"

#include "foundation/system/jobs/ScopeGuard.h"
#include "platform/Maps.h"
#include "platform/Sync.h"

void CJobDoDelete::Run()
{
    CScopeGuard held([] { GetDeleteMutex().Lock(INFINITE); }, [] { GetDeleteMutex().Unlock(); });
    CMapStringToOb& registry = GetDeferredDeleteRegistry();
    for (POSITION position = registry.GetStartPosition(); position;)
    {
        CString key;
        CObject* pObject = nullptr;
        registry.GetNextAssoc(position, key, pObject);
        // The entry goes first, so the registry never holds a deleted object.
        if (registry.RemoveKey(key))
            delete pObject;
    }
    // Makes ProcessNextJob queue the job again.
    SetRepeat(TRUE);
    m_bDone = TRUE;
}

void DeleteObjectGuarded(CObject* pObject)
{
    if (!pObject)
        return;
    CScopeGuard held([] { GetDeleteMutex().Lock(INFINITE); }, [] { GetDeleteMutex().Unlock(); });
    delete pObject;
}
