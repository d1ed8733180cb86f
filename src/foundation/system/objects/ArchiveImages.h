#pragma once
// Objects copied and compared through their archive images: an in-memory archive (a
// memory file growing in steps of 1024 bytes, an archive buffer of 4096 bytes) holds
// what Serialize writes.

#include "platform/Object.h"

#include <vector>

// The bytes that the object's Serialize writes, without class information.
std::vector<BYTE> ArchiveImageOf(CObject& object);

// Writes the object with its class information into an archive named "." (the mark of
// an in-memory copy) and reads a new object of the class back; the caller owns it.
// Framework exceptions of the archive pass to the caller.
CObject* CloneByArchiveImage(const CObject& object, const CRuntimeClass* pClass);
