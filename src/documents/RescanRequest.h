#pragma once
// The program-wide rescan request: the document command "scan again" sets it, and the
// first page scanned after that replaces the file at the path instead of becoming a new
// page. Taking the request clears the flag; the path stays as it was. User-interface
// thread only.

#include "platform/CString.h"

namespace RescanRequest
{
extern bool Pending;
extern CString Path;
} // namespace RescanRequest
