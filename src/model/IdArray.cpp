/*
 * Compares id lists from the front, resets their position and copies them by way of their archive
 * form.
 */
#include "model/IdArray.h"

#include "model/ArchiveClone.h"

IMPLEMENT_SERIAL(CIdArray, CDWordArray, 1)

int CIdArray::CommonPrefixLength(const CIdArray* pOther) const
{
    if (pOther == nullptr || IsEmpty())
        return 0;
    int length = 0;
    // Both lengths are tested before the ids are read. For 4, 7, 9 against 4, 7, 8, 2 the answer
    // is 2.
    while (length < GetSize() && length < pOther->GetSize() && GetAt(length) == pOther->GetAt(length))
        ++length;
    return length;
}

void CIdArray::ResetPosition()
{
    m_Position = 0;
}

CIdArray* CIdArray::Clone() const
{
    return CloneThroughArchiveAs(this);
}
