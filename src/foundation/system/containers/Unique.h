#pragma once
// A sequence of pointers without duplicates, with a hash index from each pointer to its
// position, so that membership is one look-up. It owns nothing it holds.

#include "platform/Exceptions.h"
#include "platform/WinTypes.h"

#include <functional>
#include <unordered_map>
#include <vector>

template <class T> class CUnique
{
public:
    BOOL Contains(T* p) const { return m_Positions.count(p) != 0 ? TRUE : FALSE; }

    // Appends the pointer unless it is held.
    void Add(T* p)
    {
        if (Contains(p))
            return;
        m_Positions.emplace(p, GetCount());
        m_Sequence.push_back(p);
    }

    // Inserts the pointer at the position unless it is held; beyond the count it is
    // appended. A negative position throws CInvalidArgException.
    void InsertAt(INT_PTR nIndex, T* p)
    {
        if (nIndex < 0)
            AfxThrowInvalidArgException();
        if (Contains(p))
            return;
        if (nIndex >= GetCount())
        {
            Add(p);
            return;
        }
        m_Sequence.insert(m_Sequence.begin() + nIndex, p);
        Renumber(nIndex);
    }

    // Nothing at or beyond the count; a negative position throws CInvalidArgException.
    void RemoveAt(INT_PTR nIndex)
    {
        if (nIndex < 0)
            AfxThrowInvalidArgException();
        if (nIndex >= GetCount())
            return;
        m_Positions.erase(m_Sequence[static_cast<size_t>(nIndex)]);
        m_Sequence.erase(m_Sequence.begin() + nIndex);
        Renumber(nIndex);
    }

    void Clear()
    {
        m_Sequence.clear();
        m_Positions.clear();
    }

    void ForEach(const std::function<void(T* p)>& function) const
    {
        for (T* p : m_Sequence)
            function(p);
    }

    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_Sequence.size()); }
    // A position outside the sequence throws CInvalidArgException.
    T* GetAt(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= GetCount())
            AfxThrowInvalidArgException();
        return m_Sequence[static_cast<size_t>(nIndex)];
    }

private:
    // Records the position of every pointer from nFrom to the end.
    void Renumber(INT_PTR nFrom)
    {
        for (INT_PTR i = nFrom; i < GetCount(); ++i)
            m_Positions[m_Sequence[static_cast<size_t>(i)]] = i;
    }

    std::vector<T*> m_Sequence;
    std::unordered_map<T*, INT_PTR> m_Positions;
};
