/*
 * Lets document code recognise, create and read follow-up entries through a runtime class name,
 * the object factory and an installable function.
 */
#include "documents/WiedervorlageSeam.h"

#include "model/ObjectFactory.h"
#include "model/TreeEntry.h"

namespace
{
WiedervorlageReader& InstalledReader()
{
    static WiedervorlageReader reader;
    return reader;
}
} // namespace

bool IsWiedervorlage(const CObject* pObject)
{
    const CRuntimeClass* pClass = CRuntimeClass::FromName("CWiedervorlage");
    return pObject != nullptr && pClass != nullptr && pObject->IsKindOf(pClass);
}

CTreeEntry* CreateWiedervorlage()
{
    CObject* pObject = CreateTreeObjectByTypeName(L"Wiedervorlage");
    // DYNAMIC_DOWNCAST gives null for a null object and for one of another class. Only the latter
    // needs freeing, and deleting null does nothing.
    if (auto* pEntry = DYNAMIC_DOWNCAST(CTreeEntry, pObject))
        return pEntry;
    delete pObject;
    return nullptr;
}

void SetWiedervorlageFromDataObject(WiedervorlageReader reader)
{
    InstalledReader() = std::move(reader);
}

CTreeEntry* WiedervorlageFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    return InstalledReader() ? InstalledReader()(pDataObject, pParent) : nullptr;
}
