#pragma once
// Sorting object arrays in place with a comparison given by the caller: negative when
// the first element belongs before the second, zero when they are equal in order.

#include "foundation/system/containers/ShellSortPasses.h"
#include "foundation/system/objects/TypedDowncast.h"
#include "platform/Arrays.h"

#include <functional>
#include <optional>
#include <utility>

using ObjectComparison = std::function<int(CObject*, CObject*)>;
template <class T> using TypedComparison = std::function<int(T*, T*)>;

// Shell sort of the whole array; an empty comparison throws std::bad_function_call at
// the first comparison.
void ShellSortObArray(CObArray& array, ObjectComparison comparison);

// The same sort over an array whose elements should all be T. A null array does
// nothing; at the first element read that is not a T the sort stops, leaving the order
// reached so far.
template <class T> void SortObArray(CObArray* pArray, TypedComparison<T> comparison)
{
    if (pArray == nullptr)
        return;
    CObArray& array = *pArray;
    ShellSortPositions(
        array.GetSize(),
        [&](INT_PTR a, INT_PTR b) -> std::optional<int>
        {
            T* first = DowncastTo<T>(array.GetAt(a));
            if (first == nullptr)
                return std::nullopt;
            T* second = DowncastTo<T>(array.GetAt(b));
            if (second == nullptr)
                return std::nullopt;
            return comparison(first, second);
        },
        [&](INT_PTR a, INT_PTR b) { std::swap(array.ElementAt(a), array.ElementAt(b)); });
}
