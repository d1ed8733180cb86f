#pragma once
// A copy of an archived object made the way every value and record copies itself:
// written as an object into a memory archive named "." and read back from it.

#include "platform/Object.h"

// The copy, of pClass or a class derived from it; framework exceptions pass to the caller.
CObject* CloneThroughArchive(const CObject* pObject, const CRuntimeClass* pClass);

template <class T> T* CloneThroughArchiveAs(const T* pObject)
{
    return static_cast<T*>(CloneThroughArchive(pObject, T::GetThisClass()));
}
