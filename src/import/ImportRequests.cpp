/*
 * Plain accessors through which the sender and the receiver of a tree message exchange pointers
 * and a found flag. The setters only overwrite the stored pointer: they neither delete the former
 * one nor take ownership, so a message that is sent again keeps its last answer until someone sets
 * it anew.
 */
#include "import/ImportRequests.h"

CTreeEntry* CImport_NewTreeEntry::GetEntry()
{
    return m_pEntry;
}

void CImport_NewTreeEntry::SetEntry(CTreeEntry* pEntry)
{
    m_pEntry = pEntry;
}

CTreeEntry* CImport_Find_Identity::GetEntry()
{
    return m_pEntry;
}

void CImport_Find_Identity::SetEntry(CTreeEntry* pEntry)
{
    m_pEntry = pEntry;
}

int CImport_Find_Identity::GetFound()
{
    return m_Found;
}

void CImport_Find_Identity::SetFound(int found)
{
    m_Found = found;
}

CObArray* CImport_Info::GetList()
{
    return m_pList;
}

void CImport_Info::SetList(CObArray* pList)
{
    m_pList = pList;
}

CTreeEntry* CImport_Info::GetParent()
{
    return m_pParent;
}

void CImport_Info::SetParent(CTreeEntry* pParent)
{
    m_pParent = pParent;
}

CObArray* CImport_AddImportfield::GetList()
{
    return m_pList;
}

void CImport_AddImportfield::SetList(CObArray* pList)
{
    m_pList = pList;
}

CImport_aus_Textdatei* CImport_AddImportfield::GetImport()
{
    return m_pImport;
}

void CImport_AddImportfield::SetImport(CImport_aus_Textdatei* pImport)
{
    m_pImport = pImport;
}
