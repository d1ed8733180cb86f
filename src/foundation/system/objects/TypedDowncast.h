#pragma once
// The run-time type check of DYNAMIC_DOWNCAST for a class given as a template
// parameter, where the macro cannot name the class record.

#include "platform/Object.h"

// The object when it is a T or derived from one, else null.
template <class T> T* DowncastTo(CObject* pObject)
{
    return static_cast<T*>(AfxDynamicDownCast(T::GetThisClass(), pObject));
}
