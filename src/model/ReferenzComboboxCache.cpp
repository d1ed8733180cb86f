/*
 * Maps chooser keys to containers and deletes those it still holds when it is destroyed. Ownership
 * changes hands in SetEntry and RemoveEntry, while the destructor and the key listing both walk
 * the map through ForEachEntry.
 */
#include "model/ReferenzComboboxCache.h"

namespace
{
const int InterfaceNumber = DrawInterfaceNumber();
} // namespace

IReferenzComboboxCache::IReferenzComboboxCache(CTreeDocument* pDocument) : m_pDocument(pDocument) {}

IReferenzComboboxCache::~IReferenzComboboxCache()
{
    // The map keeps the deleted pointers until it is destroyed itself right after this body, so
    // nothing may read them in between.
    ForEachEntry([](CReferenzComboboxContainer* pContainer, const CString&) { delete pContainer; });
}

int IReferenzComboboxCache::GetInterfaceNumber()
{
    return InterfaceNumber;
}

int IReferenzComboboxCache::RemoveEntry(const CString& key, int bDelete)
{
    CReferenzComboboxContainer* pContainer = nullptr;
    if (!m_Entries.Lookup(key, pContainer))
        return 0;
    if (bDelete)
        delete pContainer;
    m_Entries.RemoveKey(key);
    return 1;
}

int IReferenzComboboxCache::RemoveNullEntry(int flag)
{
    return flag == 0 ? RemoveFirstNullEntry(m_Entries) : 0;
}

void IReferenzComboboxCache::GetEntryNames(CStringArray& names)
{
    ForEachEntry([&names](CReferenzComboboxContainer*, const CString& key) { names.Add(key); });
}

void IReferenzComboboxCache::ForEachEntry(
    std::function<void(CReferenzComboboxContainer*, const CString&)> function)
{
    POSITION position = m_Entries.GetStartPosition();
    while (position != nullptr)
    {
        CString key;
        CReferenzComboboxContainer* pContainer = nullptr;
        // The position moves on before the function runs, so a function that adds or removes other
        // keys can upset the walk.
        m_Entries.GetNextAssoc(position, key, pContainer);
        function(pContainer, key);
    }
}

CReferenzComboboxContainer* IReferenzComboboxCache::Lookup(const CString& key) const
{
    CReferenzComboboxContainer* pContainer = nullptr;
    // A key stored with a null container answers the same as a missing key.
    return m_Entries.Lookup(key, pContainer) ? pContainer : nullptr;
}

void IReferenzComboboxCache::SetEntry(const CString& key, CReferenzComboboxContainer* pContainer)
{
    CReferenzComboboxContainer* pOld = nullptr;
    // Setting the container that the key already holds must not delete it, or the map would keep a
    // dangling pointer.
    if (m_Entries.Lookup(key, pOld) && pOld != pContainer)
        delete pOld;
    m_Entries.SetAt(key, pContainer);
}
