/*
 * Deletes a record in an order that lets the document, the views and the record itself react while
 * the record still exists, and carries the writer that an XML export hands to the records it
 * visits.
 */
#include "model/RecordRequests.h"

#include "model/TreeDocument.h"
#include "model/TreeEntry.h"

namespace
{
INT_PTR IndexOf(const CObArray* pArray, const CObject* pObject)
{
    if (pArray == nullptr)
        return -1;
    for (INT_PTR i = 0; i < pArray->GetSize(); ++i)
        if (pArray->GetAt(i) == pObject)
            return i;
    return -1;
}
} // namespace

bool RemoveEntryFromParent(CTreeEntry* pEntry)
{
    if (pEntry == nullptr)
        return false;
    CObArray* pArray = pEntry->GetParentArray();
    const INT_PTR index = IndexOf(pArray, pEntry);
    CTreeDocument* pDocument = pEntry->GetDocument();
    if (index < 0 || pDocument == nullptr)
        return false;
    // The record is still in the array here, so the index passed is its real position.
    pDocument->DeleteLater(pEntry, pArray, static_cast<int>(index));
    pEntry->OnDeleted();
    pDocument->UpdateDelete(pEntry);
    pDocument->SetModifiedFlag(TRUE);
    if (CTreeDocument* pRoot = pEntry->GetRootDocument())
        pRoot->SetModifiedFlag(TRUE);
    // The hooks may have changed the array.
    const INT_PTR now = IndexOf(pArray, pEntry);
    // If a hook already took the record out, the search gives -1; removing by the earlier index
    // could drop a neighbour instead.
    if (now >= 0)
        pArray->RemoveAt(now);
    pEntry->OnRemoved();
    delete pEntry;
    return true;
}

IXmlExportWriter* CXMLExport::GetWriter()
{
    return m_pWriter;
}

void CXMLExport::SetWriter(IXmlExportWriter* pWriter)
{
    m_pWriter = pWriter;
}
