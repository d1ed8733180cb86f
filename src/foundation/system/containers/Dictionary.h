#pragma once
// A map from a key text to a replacement text, for translating texts padded with
// blanks. The dictionary owns its items.

#include "foundation/system/containers/DictionaryItem.h"
#include "platform/Arrays.h"
#include "platform/Maps.h"

#include <functional>

class CDictionary
{
public:
    CDictionary() = default;
    CDictionary(const CDictionary&) = delete;
    CDictionary& operator=(const CDictionary&) = delete;
    virtual ~CDictionary();

    // Trims both texts of white space in place; the first text added for a key stays.
    void Add(CString& key, CString& text);
    // The text with every occurrence of its trimmed self replaced by the trimmed self's
    // translation, so surrounding blanks are kept; unchanged when the key is unknown.
    CString Translate(const CString& text) const;

    // The key as given, not trimmed; FALSE when it is absent.
    virtual BOOL Remove(const CString& key, BOOL bDeleteItem);
    // Removes the entry that holds this item without deleting it; FALSE when none does.
    virtual BOOL RemoveItem(CDictionaryItem* pItem);
    // Appends every key, in the map's order.
    virtual void GetKeys(CStringArray& keys) const;
    virtual void
    ForEach(const std::function<void(CDictionaryItem* pItem, const CString& key)>& function) const;

private:
    CTypedPtrMap<CMapStringToOb, CString, CDictionaryItem*> m_Items{10};
};
