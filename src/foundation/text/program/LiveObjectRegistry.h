#pragma once
// The process-wide registry of live objects behind IsValidPtr, so that a pointer to
// a record that was deleted no longer passes the guards built on it.

#include "platform/WinTypes.h"

// An object registers itself when it is constructed and unregisters when destroyed;
// an address registered twice stays live until unregistered twice.
void RegisterLiveObject(const void* object);
void UnregisterLiveObject(const void* object);
// FALSE for null, for the all-ones pointer and for every address not registered.
BOOL IsValidPtr(const void* pointer);
