/*
 * Sorts the array in place by handing it and the comparison to ShellSortObArray.
 */
#include "foundation/system/containers/SortableObArray.h"

void CSortableObArray::Sort(ObjectComparison comparison)
{
    ShellSortObArray(*this, std::move(comparison));
}
