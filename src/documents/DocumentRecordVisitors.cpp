/*
 * Stores the keyword map an index walk carries, without owning it.
 */
#include "documents/DocumentRecordVisitors.h"

CKeywordMap* CspUpdateIndex::GetKeywordMap()
{
    return m_pKeywordMap;
}

void CspUpdateIndex::SetKeywordMap(CKeywordMap* pMap)
{
    m_pKeywordMap = pMap;
}
