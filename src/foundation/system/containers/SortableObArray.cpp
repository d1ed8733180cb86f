#include "foundation/system/SortableObArray.h"

void CSortableObArray::Sort(ObjectComparison comparison)
{
    ShellSortObArray(*this, std::move(comparison));
}
