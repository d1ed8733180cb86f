#include "platform/Maps.h"

template class CMap<CString, LPCWSTR, CObject*, CObject*>;
template class CMap<CString, LPCWSTR, CString, LPCWSTR>;
template class CMap<CString, LPCWSTR, void*, void*>;
template class CMap<void*, void*, void*, void*>;
