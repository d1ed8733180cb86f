/*
 * Compiles the map templates the header declares extern, and removes null-valued entries singly.
 */
#include "platform/Maps.h"

template class CMap<CString, LPCWSTR, CObject*, CObject*>;
template class CMap<CString, LPCWSTR, CString, LPCWSTR>;
template class CMap<CString, LPCWSTR, void*, void*>;
template class CMap<void*, void*, void*, void*>;

IMPLEMENT_DYNAMIC(CMapStringToOb, CObject)
IMPLEMENT_DYNAMIC(CMapStringToString, CObject)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)

int RemoveFirstNullEntry(CMapStringToOb& map)
{
    // Each call starts again at the oldest entry: with A null, B set and C null, the first call
    // removes A, the second C.
    POSITION position = map.GetStartPosition();
    while (position != nullptr)
    {
        CString name;
        CObject* object = nullptr;
        map.GetNextAssoc(position, name, object);
        if (object == nullptr)
        {
            map.RemoveKey(name);
            return 1;
        }
    }
    return 0;
}
