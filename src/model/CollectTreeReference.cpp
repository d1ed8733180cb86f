/*
 * Plain accessors over two independent numbers; setting one leaves the other as it was, without
 * any check.
 */
#include "model/CollectTreeReference.h"

int CCollectTreeReference::GetNewId() const
{
    return m_NewId;
}

void CCollectTreeReference::SetNewId(int value)
{
    m_NewId = value;
}

int CCollectTreeReference::GetOldId() const
{
    return m_OldId;
}

void CCollectTreeReference::SetOldId(int value)
{
    m_OldId = value;
}
