/*
 * Sorts referable records into one index per kind during a walk. A record offers itself through
 * AddToIndex, where the mode and the kind filter decide whether it enters, and its key comes from
 * ReferenceIndexKey. Lookups must build their key with the same function and kind, or they miss
 * the entry.
 */
#include "model/InitReferences.h"

#include "foundation/text/html/IdentifierTexts.h"
#include "model/TreeEntry.h"

namespace
{
constexpr int ReferenceKeyLength = 255;
} // namespace

CString ReferenceIndexKey(CString referenceName, int kind)
{
    if (kind == CspInitReferences::WebUsers)
        referenceName.Trim();
    return BezeichnerStrLen(referenceName, ReferenceKeyLength);
}

CspInitReferences::CspInitReferences() = default;

int CspInitReferences::GetKindFilter()
{
    return m_KindFilter;
}

void CspInitReferences::SetKindFilter(int kind)
{
    m_KindFilter = kind;
}

int CspInitReferences::GetMode()
{
    return m_Mode;
}

void CspInitReferences::SetMode(int mode)
{
    m_Mode = mode;
}

BOOL CspInitReferences::AddToIndex(CTreeEntry* pEntry, int kind)
{
    CReferenceIndex* pIndex = GetIndex(kind);
    if (pEntry == nullptr || pIndex == nullptr)
        return FALSE;
    // In the choose mode with filter 1, web users enter and form layouts are refused; the bind and
    // rename modes refuse both.
    if (m_Mode != ModeCollect && !(m_Mode == ModeChoose && kind == m_KindFilter))
        return FALSE;
    pIndex->AddSorted(ReferenceIndexKey(pEntry->GetReferenceName(), kind), pEntry);
    return TRUE;
}

CReferenceIndex* CspInitReferences::GetIndex(int kind)
{
    if (kind == FormLayouts)
        return &m_FormLayouts;
    if (kind == WebUsers)
        return &m_WebUsers;
    return nullptr;
}
