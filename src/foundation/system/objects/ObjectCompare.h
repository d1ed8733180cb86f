#pragma once
// Records are equal when their archive images are byte for byte the same, and a copy
// takes over the data by reading the source's image.

#include "platform/Object.h"

// FALSE when either object is missing.
BOOL CompareObjects(CObject* pFirst, CObject* pSecond);
// The whole image is written before the target reads it, so copying an object onto
// itself leaves it as it was. Nothing happens when either object is missing.
void CopyObjectData(CObject* pSource, CObject* pTarget);
