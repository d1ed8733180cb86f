/*
 * Keeps heap-allocated items in a map under their trimmed keys. Add creates the items, Translate
 * reads them, and the destructor deletes those still held. An item taken out without deletion
 * becomes the caller's to delete.
 */
#include "foundation/system/containers/Dictionary.h"

#include <memory>

CDictionary::~CDictionary()
{
    // During destruction the virtual call runs this class's own ForEach, not an override in a
    // derived class.
    ForEach([](CDictionaryItem* pItem, const CString&) { delete pItem; });
    m_Items.RemoveAll();
}

void CDictionary::Add(CString& key, CString& text)
{
    key.Trim();
    text.Trim();
    CDictionaryItem* pPresent = nullptr;
    if (m_Items.Lookup(key, pPresent))
        return;
    // Until the map has taken the pointer, the unique_ptr owns the item and frees it if SetAt
    // throws.
    auto pItem = std::make_unique<CDictionaryItem>(key, text);
    m_Items.SetAt(key, pItem.get());
    pItem.release(); // the map holds it now
}

CString CDictionary::Translate(const CString& text) const
{
    CString lookupKey = text;
    lookupKey.Trim();
    CDictionaryItem* pItem = nullptr;
    if (!m_Items.Lookup(lookupKey, pItem))
        return text;
    CString translated = text;
    // With "Name" mapped to "Titel", "  Name " becomes "  Titel ": only the trimmed part is
    // exchanged.
    translated.Replace(lookupKey, pItem->GetText());
    return translated;
}

BOOL CDictionary::Remove(const CString& key, BOOL bDeleteItem)
{
    // Add stored the key trimmed, so a key with outer blanks finds nothing here.
    CDictionaryItem* pItem = nullptr;
    if (!m_Items.Lookup(key, pItem))
        return FALSE;
    m_Items.RemoveKey(key);
    if (bDeleteItem)
        delete pItem;
    return TRUE;
}

BOOL CDictionary::RemoveItem(CDictionaryItem* pItem)
{
    // The map is ordered by key, not by item, so this walks the entries and compares pointers. It
    // returns right after the removal and never continues the walk on a changed map.
    for (POSITION position = m_Items.GetStartPosition(); position != nullptr;)
    {
        CString key;
        CDictionaryItem* pHeld = nullptr;
        m_Items.GetNextAssoc(position, key, pHeld);
        if (pHeld == pItem)
        {
            m_Items.RemoveKey(key);
            return TRUE;
        }
    }
    return FALSE;
}

void CDictionary::GetKeys(CStringArray& keys) const
{
    ForEach([&](CDictionaryItem*, const CString& key) { keys.Add(key); });
}

void CDictionary::ForEach(
    const std::function<void(CDictionaryItem* pItem, const CString& key)>& function) const
{
    for (POSITION position = m_Items.GetStartPosition(); position != nullptr;)
    {
        CString key;
        CDictionaryItem* pItem = nullptr;
        m_Items.GetNextAssoc(position, key, pItem);
        function(pItem, key);
    }
}
