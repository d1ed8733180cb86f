#pragma once
// An object array that sorts itself with the Shell sort of the object arrays. It does
// not own its elements and is archived as a plain object array.

#include "foundation/system/containers/Sorting.h"

class CSortableObArray : public CObArray
{
public:
    void Sort(ObjectComparison comparison);
};
