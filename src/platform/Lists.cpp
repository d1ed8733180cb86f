#include "platform/Lists.h"

#include <stdexcept>

void ThrowBadCollectionPosition()
{
    throw std::invalid_argument("list or map position is null");
}

template class CList<CObject*, CObject*>;
template class CList<void*, void*>;
template class CList<CString, const CString&>;
