/*
 * Scans from the front and compares addresses, so an equal but distinct object is not found.
 */
#include "foundation/system/containers/ArrayItemAccess.h"

INT_PTR FindObjectInArray(const CObArray& array, const CObject* pObject)
{
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        if (array.GetAt(i) == pObject)
            return i;
    return -1;
}
