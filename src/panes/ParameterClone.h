#pragma once
// The copy of a parameter value: the object with its class information written into a
// memory archive named "." (growing by 1024 bytes, buffer 4096) and read back as a new
// object of the same class.

class CObject;

// The caller owns the copy.
CObject* CloneThroughMemoryArchive(const CObject& object);
