/*
 * Keeps a set for membership and an array for order, both holding the same texts.
 */
#include "foundation/system/containers/UniqueStr.h"

void CUniqueStr::Add(const CString& text)
{
    // The insertion's second value is false for a known text, which must not reach the array
    // again.
    if (!m_Members.insert(text).second)
        return;
    m_Texts.Add(text);
}

BOOL CUniqueStr::Contains(const CString& text) const
{
    return m_Members.count(text) != 0 ? TRUE : FALSE;
}

void CUniqueStr::ForEach(const std::function<void(const CString& text)>& function) const
{
    for (INT_PTR i = 0; i < m_Texts.GetSize(); ++i)
        function(m_Texts.GetAt(i));
}
