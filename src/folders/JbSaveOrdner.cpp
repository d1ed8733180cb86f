#include "folders/JbSaveOrdner.h"

#include "folders/Ordner.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/TreeDocument.h"
#include "project/ProjectVisitors.h"

void CjbSaveOrdner::Run()
{
    if (!IsValidPtr(m_pFolder))
        return;
    m_pFolder->EnsureDirectoryAndSaveInf();
    CTreeDocument* pDocument = FindTreeDocument(m_pFolder);
    if (pDocument == nullptr)
        return;
    CspWriteInf walk;
    if (CTreeEntry* pRoot = pDocument->GetRootEntry())
        pRoot->Accept(&walk);
}

bool CjbSaveOrdner::RefersToRecord(const CObject* pRecord) const
{
    // A folder that is gone has no parents to ask.
    if (!IsValidPtr(m_pFolder))
        return false;
    for (CTreeEntry* pEntry = m_pFolder; pEntry != nullptr; pEntry = pEntry->GetParent())
        if (pEntry == pRecord)
            return true;
    return false;
}
