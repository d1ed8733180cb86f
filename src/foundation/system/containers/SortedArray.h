#pragma once
// A typed object array that keeps the order of addition until it is sorted. It does not
// own its elements.

#include "foundation/system/containers/Sorting.h"
#include "foundation/system/objects/TypedDowncast.h"

template <class T> class CSortedArray : public CTypedPtrArray<CObArray, T*>
{
public:
    // Shell sort; an element that is not a T reaches the comparison as null.
    void Sort(TypedComparison<T> comparison)
    {
        ShellSortPositions(
            this->GetSize(),
            [&](INT_PTR a, INT_PTR b) -> std::optional<int> {
                return comparison(DowncastTo<T>(this->CObArray::GetAt(a)),
                                  DowncastTo<T>(this->CObArray::GetAt(b)));
            },
            [&](INT_PTR a, INT_PTR b)
            { std::swap(this->CObArray::ElementAt(a), this->CObArray::ElementAt(b)); });
    }
};
