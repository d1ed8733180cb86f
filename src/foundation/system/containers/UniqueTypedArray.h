#pragma once
// A typed object array that refuses duplicates, answering membership from a map keyed by
// each element's address text instead of a scan. It owns its elements only through
// DeleteAll.

#include "foundation/text/html/IdentifierTexts.h"
#include "platform/Arrays.h"
#include "platform/Maps.h"

#include <functional>

template <class T> class CUniqueTypedArray
{
public:
    CUniqueTypedArray() = default;
    CUniqueTypedArray(const CUniqueTypedArray&) = delete;
    CUniqueTypedArray& operator=(const CUniqueTypedArray&) = delete;
    virtual ~CUniqueTypedArray() = default;

    BOOL Contains(T* p) const
    {
        T* pFound = nullptr;
        return m_Map.Lookup(PtrKeyStr(p), pFound);
    }

    // Appends the pointer unless it is held.
    void Add(T* p)
    {
        if (Contains(p))
            return;
        m_Array.Add(p);
        m_Map.SetAt(PtrKeyStr(p), p);
    }

    // Inserts the pointer unless it is held; beyond the count it is appended.
    void InsertAt(INT_PTR nIndex, T* p)
    {
        if (Contains(p))
            return;
        if (nIndex > m_Array.GetSize())
            nIndex = m_Array.GetSize();
        m_Array.InsertAt(nIndex, p);
        m_Map.SetAt(PtrKeyStr(p), p);
    }

    // Takes the pointer out without deleting it; FALSE when it is not held.
    virtual BOOL Remove(T* p)
    {
        if (!Contains(p))
            return FALSE;
        m_Map.RemoveKey(PtrKeyStr(p));
        RemoveFromArray(p);
        return TRUE;
    }

    // Empties the container; deletes nothing.
    virtual void Clear()
    {
        m_Array.RemoveAll();
        m_Map.RemoveAll();
    }

    // Deletes every element, then empties the container.
    virtual void DeleteAll()
    {
        for (INT_PTR i = 0; i < m_Array.GetSize(); ++i)
        {
            delete m_Array.GetAt(i);
            m_Array.SetAt(i, nullptr);
        }
        m_Array.RemoveAll();
        m_Map.RemoveAll();
    }

    void ForEach(const std::function<void(T* p)>& function) const
    {
        for (INT_PTR i = 0; i < m_Array.GetSize(); ++i)
            function(m_Array.GetAt(i));
    }

    INT_PTR GetCount() const { return m_Array.GetSize(); }
    T* GetAt(INT_PTR nIndex) const { return m_Array.GetAt(nIndex); }

protected:
    void RemoveFromArray(T* p)
    {
        for (INT_PTR i = 0; i < m_Array.GetSize(); ++i)
        {
            if (m_Array.GetAt(i) == p)
            {
                m_Array.RemoveAt(i);
                return;
            }
        }
    }

    CTypedPtrArray<CObArray, T*> m_Array;
    CTypedPtrMap<CMapStringToOb, CString, T*> m_Map{10};
};
