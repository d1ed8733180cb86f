/*
 * Adapts an object array to ShellSortPositions, which works on positions alone; the comparing
 * callback always returns a value, never nullopt.
 */
#include "foundation/system/containers/Sorting.h"

void ShellSortObArray(CObArray& array, ObjectComparison comparison)
{
    ShellSortPositions(
        array.GetSize(),
        [&](INT_PTR a, INT_PTR b) -> std::optional<int>
        { return comparison(array.GetAt(a), array.GetAt(b)); },
        [&](INT_PTR a, INT_PTR b) { std::swap(array.ElementAt(a), array.ElementAt(b)); });
}
