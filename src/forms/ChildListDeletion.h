#pragma once
// How a record deletes one of its child lists with the records in it.

#include "platform/Arrays.h"

// Each record of the list, from the first, hears of its deletion (its destroy observers)
// and is deleted under the process-wide delete lock; a framework exception an observer
// raises is reported, and the next record is still deleted. Then the list is deleted and
// the pointer cleared. Nothing for a null list.
void DeleteChildList(CObArray*& pList);
