/*
 * Keeps the values that a sender and the records it visits exchange during a down-walk. The sender
 * sets the inputs before the walk, the records read them and may write answers back, and the
 * sender reads those afterwards. Pointers are stored as given and never freed here, so their
 * targets must outlive the walk.
 */
#include "model/TreeStructureVisitors.h"

int CEnthaelt::GetFound()
{
    return m_Found;
}

void CEnthaelt::SetFound(int found)
{
    // Overwrites the earlier value, so a record that does not match must leave it alone, or it
    // would erase a hit.
    m_Found = found;
}

CTreeEntry* CEnthaelt::GetSought()
{
    return m_pSought;
}

void CEnthaelt::SetSought(CTreeEntry* pSought)
{
    m_pSought = pSought;
}

IProjectTreeView* CExpandTreeEntry::GetTreeView()
{
    return m_pTreeView;
}

void CExpandTreeEntry::SetTreeView(IProjectTreeView* pTreeView)
{
    m_pTreeView = pTreeView;
}

CString CReferenzCombobox::GetKey()
{
    return m_Key;
}

void CReferenzCombobox::SetKey(const CString& key)
{
    m_Key = key;
}

CStringArray* CReferenzCombobox::GetValues()
{
    // Null until SetValues has supplied the caller's array; the visitor creates none itself.
    return m_pValues;
}

void CReferenzCombobox::SetValues(CStringArray* pValues)
{
    m_pValues = pValues;
}

CTreeDocument* CspCollectReference::GetTargetDocument()
{
    return m_pTargetDocument;
}

void CspCollectReference::SetTargetDocument(CTreeDocument* pDocument)
{
    m_pTargetDocument = pDocument;
}

CObArray* CspCollectReference::GetIdPairs()
{
    return m_pIdPairs;
}

void CspCollectReference::SetIdPairs(CObArray* pIdPairs)
{
    m_pIdPairs = pIdPairs;
}

CObArray* CspRenewReference::GetIdPairs()
{
    return m_pIdPairs;
}

void CspRenewReference::SetIdPairs(CObArray* pIdPairs)
{
    // Only the pointer is kept, so pairs added to the array afterwards are visible too.
    m_pIdPairs = pIdPairs;
}

CTreeEntry* CTreeEntryDeleted::GetDeletedEntry()
{
    return m_pDeletedEntry;
}

void CTreeEntryDeleted::SetDeletedEntry(CTreeEntry* pEntry)
{
    m_pDeletedEntry = pEntry;
}

CString CVerweisChanged::GetNewName()
{
    return m_NewName;
}

void CVerweisChanged::SetNewName(const CString& name)
{
    m_NewName = name;
}

CString CVerweisChanged::GetOldName()
{
    return m_OldName;
}

void CVerweisChanged::SetOldName(const CString& name)
{
    m_OldName = name;
}

CString CVerweisChanged::GetReferenceKey()
{
    return m_ReferenceKey;
}

void CVerweisChanged::SetReferenceKey(const CString& key)
{
    m_ReferenceKey = key;
}
