/*
 * Gives access to what a view hint carries: the records concerned, flags, and in some hints a
 * view. A sender builds the hint, passes it to UpdateAllViews with the matching hint number, and
 * the views read it through the getters. Records and views are held as plain pointers that the
 * hints neither own nor delete.
 */
#include "model/ViewHints.h"

// The run-time class information lets a view check the type of the CObject it receives before
// casting it.
IMPLEMENT_DYNAMIC(CTreeModify, CObject)
IMPLEMENT_DYNAMIC(CTreeAddBehind, CObject)
IMPLEMENT_DYNAMIC(CTreeAddChild, CObject)
IMPLEMENT_DYNAMIC(CTreeDelete, CObject)
IMPLEMENT_DYNAMIC(CTreeMark, CObject)

CTreeEntry* CTreeModify::GetEntry() const
{
    return m_pEntry;
}

void CTreeModify::SetEntry(CTreeEntry* pEntry)
{
    m_pEntry = pEntry;
}

CView* CTreeModify::GetSender() const
{
    return m_pSender;
}

void CTreeModify::SetSender(CView* pSender)
{
    m_pSender = pSender;
}

int CTreeAddBehind::GetSelect() const
{
    // NotifyViewsEntryInserted passes 0 here.
    return m_Select;
}

void CTreeAddBehind::SetSelect(int value)
{
    m_Select = value;
}

int CTreeAddBehind::GetBehind() const
{
    // The constructor takes this flag unchecked; the value 1 comes from the caller, as in
    // NotifyViewsEntryInserted.
    return m_Behind;
}

void CTreeAddBehind::SetBehind(int value)
{
    m_Behind = value;
}

CTreeEntry* CTreeAddBehind::GetPredecessor() const
{
    // Not null in hints from NotifyViewsEntryInserted, which sends CTreeAddChild when there is no
    // visible predecessor.
    return m_pPredecessor;
}

void CTreeAddBehind::SetPredecessor(CTreeEntry* pEntry)
{
    m_pPredecessor = pEntry;
}

CTreeEntry* CTreeAddBehind::GetParent() const
{
    return m_pParent;
}

void CTreeAddBehind::SetParent(CTreeEntry* pEntry)
{
    m_pParent = pEntry;
}

CTreeEntry* CTreeAddBehind::GetNewEntry() const
{
    return m_pNewEntry;
}

void CTreeAddBehind::SetNewEntry(CTreeEntry* pEntry)
{
    m_pNewEntry = pEntry;
}

int CTreeAddChild::GetSelect() const
{
    return m_Select;
}

void CTreeAddChild::SetSelect(int value)
{
    m_Select = value;
}

int CTreeAddChild::GetBehind() const
{
    return m_Behind;
}

void CTreeAddChild::SetBehind(int value)
{
    m_Behind = value;
}

CTreeEntry* CTreeAddChild::GetParent() const
{
    // With no predecessor to go by, this parent is the only position the hint gives.
    return m_pParent;
}

void CTreeAddChild::SetParent(CTreeEntry* pEntry)
{
    m_pParent = pEntry;
}

CTreeEntry* CTreeAddChild::GetNewEntry() const
{
    return m_pNewEntry;
}

void CTreeAddChild::SetNewEntry(CTreeEntry* pEntry)
{
    m_pNewEntry = pEntry;
}

CTreeEntry* CTreeDelete::GetEntry() const
{
    // Only the address is kept, so it is of use only while the record still exists.
    return m_pEntry;
}

void CTreeDelete::SetEntry(CTreeEntry* pEntry)
{
    m_pEntry = pEntry;
}

int CTreeMark::GetActivate() const
{
    return m_Activate;
}

void CTreeMark::SetActivate(int value)
{
    m_Activate = value;
}

int CTreeMark::GetRefill() const
{
    return m_Refill;
}

void CTreeMark::SetRefill(int value)
{
    m_Refill = value;
}

CTreeEntry* CTreeMark::GetEntry() const
{
    return m_pEntry;
}

void CTreeMark::SetEntry(CTreeEntry* pEntry)
{
    m_pEntry = pEntry;
}

CView* CTreeMark::GetTargetView() const
{
    return m_pTargetView;
}

void CTreeMark::SetTargetView(CView* pView)
{
    m_pTargetView = pView;
}
