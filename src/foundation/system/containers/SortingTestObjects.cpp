/*
 * Supplies the run-time class data by which DYNAMIC_DOWNCAST recognises the two element types.
 */
#include "foundation/system/containers/SortingTestObjects.h"

IMPLEMENT_DYNAMIC(CTestObject, CObject)
IMPLEMENT_DYNAMIC(CArrayItem, CObject)
