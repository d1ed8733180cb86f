#pragma once
// Typed access to the elements of an object array by position, and the position of an
// object by identity.

#include "foundation/system/objects/TypedDowncast.h"
#include "platform/Arrays.h"

// The first position that holds this very pointer, or -1.
INT_PTR FindObjectInArray(const CObArray& array, const CObject* pObject);

// The element at position 0 when it is a T; null for an empty array or another class.
template <class T> T* FirstItem(const CObArray& array)
{
    if (array.IsEmpty())
        return nullptr;
    return DowncastTo<T>(array.GetAt(0));
}

// The element at the position when it is a T; null outside the array or for another class.
template <class T> T* ItemAt(const CObArray& array, INT_PTR nIndex)
{
    if (nIndex < 0 || nIndex >= array.GetSize())
        return nullptr;
    return DowncastTo<T>(array.GetAt(nIndex));
}
