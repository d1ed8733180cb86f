#pragma once
// The named-object operations that records and tree documents share, on a map of
// names to objects.

#include "platform/Arrays.h"
#include "platform/Maps.h"

#include <functional>

// The object under the decimal text of the number; null when there is none.
CObject* LookupNamedObject(const CMapStringToOb& map, int number);
// 0 when the name is not there; else removes it (deleting the object with bDelete) and answers 1.
int RemoveNamedObjectFrom(CMapStringToOb& map, const CString& name, int bDelete);
// Nothing is settled for a given object, so only null is looked for: the first entry
// that holds null is removed (1); any other object changes nothing (0).
int RemoveNullNamedObjectEntry(CMapStringToOb& map, CObject* pObject);
// Appends every name, in map order.
void AppendObjectNames(const CMapStringToOb& map, CStringArray& names);
void ForEachNamedObjectIn(const CMapStringToOb& map,
                          const std::function<void(CObject*, const CString&)>& function);
