#include "platform/Maps.h"

template class CMap<CString, LPCWSTR, CObject*, CObject*>;
template class CMap<CString, LPCWSTR, CString, LPCWSTR>;
template class CMap<CString, LPCWSTR, void*, void*>;
template class CMap<void*, void*, void*, void*>;

IMPLEMENT_DYNAMIC(CMapStringToOb, CObject)
IMPLEMENT_DYNAMIC(CMapStringToString, CObject)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)
