/*
 * Stores an object under a name; storing the same pointer again deletes nothing.
 */
#include "model/TreeDocument.h"

void CTreeDocument::SetNamedObject(const CString& name, CObject* pObject)
{
    CObject* pOld = nullptr;
    if (m_NamedObjects.Lookup(name, pOld) && pOld != pObject)
        delete pOld;
    m_NamedObjects.SetAt(name, pObject);
}
