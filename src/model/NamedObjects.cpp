/*
 * Looks up, removes and lists objects in a map of names that the caller supplies. No state is kept
 * here, and objects are deleted only on request.
 */
#include "model/NamedObjects.h"

#include "foundation/text/numbers/NumberTexts.h"

CObject* LookupNamedObject(const CMapStringToOb& map, int number)
{
    CObject* object = nullptr;
    // An entry that holds null gives the same answer as a missing one.
    return map.Lookup(IntStr(number, 0), object) ? object : nullptr;
}

int RemoveNamedObjectFrom(CMapStringToOb& map, const CString& name, int bDelete)
{
    CObject* object = nullptr;
    if (!map.Lookup(name, object))
        return 0;
    // The object is deleted while the map still holds its name, so its destructor must not remove
    // that entry itself.
    if (bDelete)
        delete object;
    map.RemoveKey(name);
    return 1;
}

int RemoveNullNamedObjectEntry(CMapStringToOb& map, CObject* pObject)
{
    return pObject == nullptr ? RemoveFirstNullEntry(map) : 0;
}

void AppendObjectNames(const CMapStringToOb& map, CStringArray& names)
{
    ForEachNamedObjectIn(map, [&names](CObject*, const CString& name) { names.Add(name); });
}

void ForEachNamedObjectIn(const CMapStringToOb& map,
                          const std::function<void(CObject*, const CString&)>& function)
{
    POSITION position = map.GetStartPosition();
    while (position != nullptr)
    {
        CString name;
        CObject* object = nullptr;
        // The position has already moved on when the function gets the entry.
        map.GetNextAssoc(position, name, object);
        function(object, name);
    }
}
