#pragma once
// Objects kept in the order of a text key that each entry carries beside it, with a
// search for the run of entries whose key begins with a sought text. The callers build
// fixed-width, upper-case keys; the index itself compares character codes. The entries
// are the array itself; the index owns none of them.

#include "foundation/system/containers/IndexKeySearch.h"

template <class T> class CIndexArray : public CTypedPtrArray<CObArray, T*>
{
public:
    // Inserts the entry and its key where the keys stay ascending, before equal keys;
    // a null entry inserts nothing.
    void AddSorted(CString key, T* pEntry)
    {
        if (pEntry == nullptr)
            return;
        const INT_PTR position = SortedKeyPosition(m_Keys, key);
        this->InsertAt(position, pEntry);
        m_Keys.InsertAt(position, key);
    }

    CIndexResult Find(const CString& key) const { return FindKeyPrefix(m_Keys, key); }

    // Key i belongs to entry i.
    const CStringArray& GetKeys() const { return m_Keys; }

private:
    CStringArray m_Keys;
};
