#pragma once
// A copy of an archived object made the way every value and record copies itself:
// written as an object into a memory archive named "." and read back from it.

#include "foundation/system/objects/ArchiveImages.h"

// The copy, of T or a class derived from it; framework exceptions pass to the caller.
template <class T> T* CloneThroughArchiveAs(const T* pObject)
{
    return static_cast<T*>(CloneByArchiveImage(*pObject, T::GetThisClass()));
}
