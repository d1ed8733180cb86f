#pragma once
// Whether an automation server (a COM ProgID such as "Word.Application") is registered.

#include "platform/CString.h"

// Always false: there is no COM here, so the Office converters are never available.
bool IsProgIdRegistered(const CString& progId);
