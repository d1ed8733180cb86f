/*
 * Compiles the list templates once, matching the header's extern template declarations.
 */
#include "platform/Lists.h"

template class CList<CObject*, CObject*>;
template class CList<void*, void*>;
template class CList<CString, const CString&>;

IMPLEMENT_DYNAMIC(CObList, CObject)
IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_DYNAMIC(CStringList, CObject)
