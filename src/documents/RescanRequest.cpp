/*
 * Defines the shared rescan request; none is pending at program start.
 */
#include "documents/RescanRequest.h"

namespace RescanRequest
{
bool Pending = false;
CString Path;
} // namespace RescanRequest
