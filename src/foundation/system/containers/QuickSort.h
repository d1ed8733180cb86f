#pragma once
// Quick sort over a half-open range of an object array whose elements should be T.
// Elements that are not a T are never compared, though an exchange may move them.
// Not stable: elements equal to the pivot stay on its right.

#include "foundation/system/containers/Sorting.h"
#include "foundation/system/objects/TypedDowncast.h"

#include <utility>

template <class T> class CQuickSort
{
public:
    CQuickSort(TypedComparison<T> comparison, CObArray* pArray)
        : m_Comparison(std::move(comparison)), m_pArray(pArray)
    {
    }

    // Sorts the positions first to end - 1; the whole array is Sort(0, count).
    void Sort(INT_PTR first, INT_PTR end)
    {
        while (end - first > 1)
        {
            const INT_PTR store = Partition(first, end);
            // The smaller part recursively and the larger in the loop keeps the stack
            // shallow; the parts are disjoint, so the result is the same either way.
            if (store - first < end - store - 1)
            {
                Sort(first, store);
                first = store + 1;
            }
            else
            {
                Sort(store + 1, end);
                end = store;
            }
        }
    }

    // Nothing when i equals j; a position outside the array throws CInvalidArgException.
    void Swap(INT_PTR i, INT_PTR j)
    {
        if (i == j)
            return;
        std::swap(m_pArray->ElementAt(i), m_pArray->ElementAt(j));
    }

private:
    // Moves the elements that compare below the pivot (the element at first) in front of
    // it and answers the pivot's new position; a pivot that is not a T stays at first.
    INT_PTR Partition(INT_PTR first, INT_PTR end)
    {
        T* pivot = DowncastTo<T>(m_pArray->GetAt(first));
        INT_PTR store = first;
        if (pivot == nullptr)
            return store;
        for (INT_PTR j = first + 1; j < end; ++j)
        {
            T* element = DowncastTo<T>(m_pArray->GetAt(j));
            if (element != nullptr && m_Comparison(element, pivot) < 0)
                Swap(++store, j);
        }
        Swap(first, store);
        return store;
    }

    TypedComparison<T> m_Comparison;
    CObArray* m_pArray;
};
